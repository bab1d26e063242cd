/*
 * Plays a sound through the audio service and switches groups of effect objects on and off. A
 * click plays the sound and shows the press effects. Hover effects appear only while
 * `isActiveHover` is set, a flag that follows the default effects unless it is set directly.
 */
#include "screenflow/utilities/MechButton.h"

#include "engine/core/Log.h"

namespace Brevant {
namespace {

void SetActive(const MechButton::Particles& particles, bool isActive) {
    for (const Ref<SceneObject>& particle : particles) {
        if (particle)
            particle->SetActive(isActive);
    }
}

} // namespace

void BaseMechSFX::OnPlaySfx() {
    if (sfxName.empty())
        Log::Error(Object().name + " missing sfx");
    else
        audioService->PlaySound(sfxName);
}

void BaseMechSFX::ConvertClipToString() {
    if (obj)
        sfxName = std::exchange(obj, nullptr)->address;
}

void MechButton::SetDefaultParticleActive(bool isActive) {
    isActiveHover = isActive;
    SetActive(defaultParticles, isActive);
}

void MechButton::EnableAppearParticle() {
    SetActive(appearParticles, true);
}

void MechButton::SetDisableAllFx() {
    SetActive(appearParticles, false);
    SetDefaultParticleActive(false);
    SetActive(pressParticles, false);
}

void MechButton::Awake() {
    // This replaces any name that was set before waking.
    sfxName = "btn_team_menu_select";
    isActiveHover = false;
    Btn().OnClick.Subscribe(*this, [this] {
        OnPlaySfx();
        SetActive(pressParticles, true);
    });
}

void MechButton::OnPointerEnter() {
    if (isActiveHover && Btn().IsInteractable())
        SetActive(hoverParticles, true);
}

void MechButton::OnPointerExit() {
    // Neither the flag nor the button's state is checked here, so hover effects go away even if
    // either changed while the pointer was over the button.
    SetActive(hoverParticles, false);
}

} // namespace Brevant

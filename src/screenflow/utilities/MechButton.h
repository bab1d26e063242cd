#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/Button.h"
#include "foundation/sound/IAudioService.h"
#include "screenflow/Prelude.h"

namespace Brevant {

/// A control with a sound.
class BaseMechSFX : public Component {
public:
    std::string sfxName;
    /// A clip to take the name from.
    std::shared_ptr<Asset> obj;

    void OnPlaySfx();
    /// Moves the name of `obj`, if there is one, into `sfxName`.
    void ConvertClipToString();

private:
    Injected<IAudioService> audioService;

    DESCRIBE(BaseMechSFX, (Component), sfxName, obj, audioService)
};

/// Gives the button beside it a sound, and objects that are shown as effects.
class MechButton final : public BaseMechSFX, public IHoverHandler {
public:
    using Particles = std::vector<Ref<SceneObject>>;

    Particles defaultParticles;
    Particles appearParticles;
    Particles hoverParticles;
    Particles pressParticles;

    Button& Btn() const { return Object().Get<Button>(); }

    /// Also switches hovering on or off.
    void SetDefaultParticleActive(bool isActive);
    void EnableAppearParticle();
    void SetDisableAllFx();
    void SetActiveHover(bool value) { isActiveHover = value; }

private:
    void Awake() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

    bool isActiveHover = false;

    DESCRIBE(MechButton, (BaseMechSFX), defaultParticles, appearParticles, hoverParticles, pressParticles)
};

/// Sounds when the pointer comes over it.
class MechPointerEvent final : public BaseMechSFX, public IHoverHandler {
    void OnPointerEnter() override { OnPlaySfx(); }

    DESCRIBE(MechPointerEvent, (BaseMechSFX))
};

} // namespace Brevant

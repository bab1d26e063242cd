/*
 * Runs the settings button in one of two modes. As a drop-down, a tap plays Unfold or Fold, chosen
 * by `isDropped`; otherwise it opens a popup looked up in the type registry. OnInjected wires the
 * switches, whose taps change a setting and then redraw all three, so the settings stay the one
 * source of what is shown.
 */
#include "template/widgets/KandrelSettingButtonView.h"

#include "engine/animation/Tweens.h"
#include "engine/core/TypeRegistry.h"

namespace Kandrel {

namespace {

constexpr float backgroundSeconds = 0.4f;
constexpr float entrySeconds = 0.15f;
constexpr float secondsBetweenEntries = 0.1f;

} // namespace

void KandrelSettingSwitches::Show(const KandrelSettingDataController& settings) const {
    sound->SetOnOff(settings.IsSoundOn());
    music->SetOnOff(settings.IsMusicOn());
    vibration->SetOnOff(settings.IsVibrationOn());
}

void KandrelSettingSwitches::FlipOnClick(const Owner& owner, KandrelSettingDataController& settings) const {
    using Settings = KandrelSettingDataController;
    for (const auto& [control, flip] :
         {std::pair{sound, &Settings::SetSoundOnOff}, std::pair{music, &Settings::SetMusicOnOff},
          std::pair{vibration, &Settings::SetVibrationOnOff}}) {
        // The handler copies the switch references, as Switches() returns a temporary that is gone
        // when the tap comes; `settings` is held by reference and must outlive the subscription.
        control->Button().OnClick.Subscribe(owner, [switches = *this, &settings, flip] {
            std::invoke(flip, settings);
            switches.Show(settings);
        });
    }
}

void KandrelSettingButtonView::OnInjected() {
    SettingButton->OnClick.Subscribe(*this, &KandrelSettingButtonView::OnClick);
    // A plain button without a background stops here, since the calls below use BG and the three
    // switches unchecked.
    if (!IsDropdown && !BG)
        return;

    Switches().FlipOnClick(*this, *settings);
    InitDropdown();
    Switches().Show(*settings);
}

void KandrelSettingButtonView::InitDropdown() {
    isDropped = false;
    BG->localScale = {1, 0, 1};
    for (const auto& entry : ButtonList)
        entry->localScale = Vector3(0);
}

Task<> KandrelSettingButtonView::OnClick() {
    if (IsDropdown)
        return isDropped ? Fold() : Unfold();
    return OpenPopup();
}

Task<> KandrelSettingButtonView::OpenPopup() {
    const auto popups = TypeRegistry::Current().DerivedFrom(typeid(IKandrelSettingPopup));
    if (popups.empty())
        throw std::logic_error("No settings popup is registered");
    if (const Ref<IScreenPresenter> popup = co_await screens->GetScreen(*popups.back()))
        popup->OpenViewAsync();
}

Task<> KandrelSettingButtonView::Unfold() {
    InitDropdown();
    Tweens::ScaleY(*this, BG, 1, backgroundSeconds).SetEase(Ease::OutBack);
    // The wait comes first, so three entries start at about 0.1, 0.2 and 0.3 s, while the
    // background is still growing for its 0.4 s.
    for (const auto& entry : ButtonList) {
        co_await Delay(secondsBetweenEntries);
        Tweens::Scale(*this, entry, 1, entrySeconds).SetEase(Ease::OutBounce);
    }
    isDropped = true;
}

Task<> KandrelSettingButtonView::Fold() {
    Tweens::ScaleY(*this, BG, 0, backgroundSeconds).SetEase(Ease::InBack);
    // Runs backwards, so the entry that came last leaves first.
    for (auto entry = ButtonList.rbegin(); entry != ButtonList.rend(); ++entry) {
        Tweens::Scale(*this, *entry, 0, entrySeconds).SetEase(Ease::InBack);
        co_await Delay(secondsBetweenEntries);
    }
    isDropped = false;
}

} // namespace Kandrel

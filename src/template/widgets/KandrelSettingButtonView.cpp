#include "template/widgets/KandrelSettingButtonView.h"

#include "engine/animation/Tweens.h"
#include "engine/core/TypeRegistry.h"

namespace Kandrel {

namespace {

constexpr float backgroundSeconds = 0.4f;
constexpr float entrySeconds = 0.15f;
constexpr float secondsBetweenEntries = 0.1f;

} // namespace

void KandrelSettingButtonView::OnInjected() {
    SettingButton->OnClick.Subscribe(*this, &KandrelSettingButtonView::OnClick);
    if (!IsDropdown && !BG)
        return;

    using Settings = KandrelSettingDataController;
    const auto flipOnClick = [this](const Ref<KandrelOnOffButton>& control, void (Settings::*flip)()) {
        control->Button().OnClick.Subscribe(*this, [this, flip] {
            std::invoke(flip, *settings);
            InitButton();
        });
    };
    flipOnClick(MusicButton, &Settings::SetMusicOnOff);
    flipOnClick(SoundButton, &Settings::SetSoundOnOff);
    flipOnClick(VibrateButton, &Settings::SetVibrationOnOff);
    InitDropdown();
    InitButton();
}

void KandrelSettingButtonView::InitDropdown() {
    isDropped = false;
    BG->localScale = {1, 0, 1};
    for (const auto& entry : ButtonList)
        entry->localScale = Vector3(0);
}

void KandrelSettingButtonView::InitButton() {
    SoundButton->SetOnOff(settings->IsSoundOn());
    MusicButton->SetOnOff(settings->IsMusicOn());
    VibrateButton->SetOnOff(settings->IsVibrationOn());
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
    for (const auto& entry : ButtonList) {
        co_await Delay(secondsBetweenEntries);
        Tweens::Scale(*this, entry, 1, entrySeconds).SetEase(Ease::OutBounce);
    }
    isDropped = true;
}

Task<> KandrelSettingButtonView::Fold() {
    Tweens::ScaleY(*this, BG, 0, backgroundSeconds).SetEase(Ease::InBack);
    for (auto entry = ButtonList.rbegin(); entry != ButtonList.rend(); ++entry) {
        Tweens::Scale(*this, *entry, 0, entrySeconds).SetEase(Ease::InBack);
        co_await Delay(secondsBetweenEntries);
    }
    isDropped = false;
}

} // namespace Kandrel

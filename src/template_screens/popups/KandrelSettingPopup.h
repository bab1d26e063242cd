#pragma once

#include "template/controllers/KandrelSettingDataController.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelOnOffButton.h"
#include "template/widgets/KandrelSettingButtonView.h"

namespace Kandrel {

struct KandrelSettingPopupView : BaseView {
    Ref<KandrelOnOffButton> SoundButton;
    Ref<KandrelOnOffButton> MusicButton;
    Ref<KandrelOnOffButton> VibrationButton;
    // Left to a game; the popup does not wire them.
    Ref<Button> ReplayButton;
    Ref<Button> HomeButton;

    DESCRIBE(KandrelSettingPopupView, (BaseView), SoundButton, MusicButton, VibrationButton, ReplayButton, HomeButton)
};

/// The sound, music and vibration switches. The settings button opens it, and a tap outside closes it.
class KandrelSettingPopupPresenter : public KandrelBasePopupPresenter<KandrelSettingPopupView>,
                                     public IKandrelSettingPopup {
public:
    KandrelSettingPopupPresenter(SignalBus& signalBus, KandrelSettingDataController& settings)
        : KandrelBasePopupPresenter(signalBus), settings(settings) {}

    Task<> BindData() override {
        InitButton();
        return {};
    }

protected:
    /// Wires the three switches only: they get no click sound or click event.
    void OnViewReady() override;

    /// Shows each switch as the settings stand.
    void InitButton();

    KandrelSettingDataController& settings;

private:
    KandrelSettingSwitches Switches() const { return {View->SoundButton, View->MusicButton, View->VibrationButton}; }

    DESCRIBE(KandrelSettingPopupPresenter, (KandrelBasePopupPresenter, IKandrelSettingPopup))
    ATTRIBUTES(KandrelSettingPopupPresenter, PopupInfoAttribute("KandrelSettingPopupView"))
};

} // namespace Kandrel

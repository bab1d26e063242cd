#pragma once

#include "screenflow/manager/IScreenManager.h"
#include "template/controllers/KandrelSettingDataController.h"
#include "template/widgets/KandrelOnOffButton.h"

namespace Kandrel {

/// Marks the presenter that the settings button opens. It lies in a higher layer; of several, the last registered.
class IKandrelSettingPopup {
public:
    virtual ~IKandrelSettingPopup() = default;
};

/// The sound, music and vibration switches of a view.
struct KandrelSettingSwitches {
    Ref<KandrelOnOffButton> sound;
    Ref<KandrelOnOffButton> music;
    Ref<KandrelOnOffButton> vibration;

    /// Shows each as the settings stand.
    void Show(const KandrelSettingDataController& settings) const;
    /// A tap flips that setting, then shows all three anew.
    void FlipOnClick(const Owner& owner, KandrelSettingDataController& settings) const;
};

/// Opens the settings popup or, as a drop-down, unfolds the sound, music and vibration switches.
class KandrelSettingButtonView final : public Component {
public:
    Task<> OnClick();
    bool IsDropped() const { return isDropped; }

    Ref<Button> SettingButton;
    bool IsDropdown = false;

    // A button that is no drop-down may leave these unset.
    Ref<KandrelOnOffButton> MusicButton;
    Ref<KandrelOnOffButton> SoundButton;
    Ref<KandrelOnOffButton> VibrateButton;
    Ref<SceneObject> BG;
    std::vector<Ref<SceneObject>> ButtonList;

private:
    void OnInjected() override;
    void InitDropdown();
    KandrelSettingSwitches Switches() const { return {SoundButton, MusicButton, VibrateButton}; }
    Task<> OpenPopup();
    Task<> Unfold();
    Task<> Fold();

    Injected<IScreenManager> screens;
    Injected<KandrelSettingDataController> settings;
    bool isDropped = false;

    DESCRIBE(KandrelSettingButtonView, (Component), SettingButton, IsDropdown, MusicButton, SoundButton, VibrateButton,
             BG, ButtonList, screens, settings)
};

} // namespace Kandrel

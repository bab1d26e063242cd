/*
 * Tests vibration, toasts and pooled effects in an app that the fixture launches before each test.
 * The tests call the services directly, advance time in measured steps, and then read the last
 * haptic call, the toast objects or the labels present in the world.
 */
#include "engine/render/Label.h"
#include "platform/sdk/local/LocalHaptics.h"
#include "support/TemplateApp.h"
#include "template/feedback/KandrelVFXSpawnService.h"
#include "template/feedback/KandrelVibrationService.h"
#include "template/feedback/ToastController.h"

namespace Kandrel {
namespace {

struct Feedback : Testing::TemplateTest {
    void SetUp() override { Launch(); }
};

TEST_F(Feedback, NothingVibratesWhileTheSwitchIsOff) {
    auto& vibration = Get<IVibrationService>();
    const auto& motor = Get<Platform::LocalHaptics>();
    // This call leaves a known value in the motor's record while vibration is on. The three calls
    // made after the switch is turned off must not overwrite it.
    vibration.PlayPresetType(VibrationPresetType::Success);
    EXPECT_THROW(vibration.PlayPresetType(VibrationPresetType(9)), std::invalid_argument);

    Get<KandrelSettingDataController>().SetVibrationOnOff();
    vibration.PlayPresetType(VibrationPresetType::Failure);
    vibration.PlayEmphasis(1, 1);
    vibration.PlayConstant(1, 1, 1);
    EXPECT_EQ(motor.Last().value().preset, VibrationPresetType::Success);
}

TEST_F(Feedback, ANewToastReplacesTheRisingOneAndHidesASecondLater) {
    auto& toast = Get<ToastController>();
    // With the game clock stopped, the toast can only move and hide if it runs on unscaled time.
    Clock::Current().TimeScale = 0;
    // The position value 7 puts the toast under bottomObj.
    toast.ShowToast("First", 0, 0, ToastPosition(7));
    EXPECT_EQ(toast.toastObj->Parent(), toast.bottomObj);
    app->RunFor(0.8);

    toast.ShowToast("There is no Ads!", 0, 0, ToastPosition::Center);
    // This is 1.7 seconds after the first toast but only 0.9 after the second. The toast is still
    // visible, so the second call restarted the countdown, which ends before 1.1 seconds.
    app->RunFor(0.9);
    EXPECT_TRUE(toast.toastObj->IsActiveInHierarchy());
    EXPECT_EQ(toast.txtToast->text, "There is no Ads!");
    EXPECT_NEAR(toast.toastObj->Position().y, 100, 2);
    app->RunFor(0.2);
    EXPECT_FALSE(toast.toastObj->IsActiveSelf());
}

TEST_F(Feedback, EveryEffectGetsItsTurnAndReturnsToItsPool) {
    SceneObject& target = World::Current().Create("Target");
    // Twenty rounds give each variant a chance to appear, and the set below reduces repeats to one
    // name. A set is sorted, so the expected names are listed alphabetically.
    for (int i = 0; i < 20; ++i) {
        Get<KandrelVFXSpawnService>().SpawnEncourageVFX(target);
        Get<KandrelVFXSpawnService>().SpawnComboVFX(target);
    }
    app->RunFor(1.9);
    std::set<std::string> names;
    for (const auto& label : World::Current().FindAll<Label>())
        names.insert(label->Object().name);
    EXPECT_THAT(names, testing::ElementsAre("amazing", "perfect", "toohot", "x2", "x3", "x4", "youregood"));
    // This makes 2.2 seconds since the spawn, by which time no label may be left.
    app->RunFor(0.3);
    EXPECT_TRUE(World::Current().FindAll<Label>().empty());
}

} // namespace
} // namespace Kandrel

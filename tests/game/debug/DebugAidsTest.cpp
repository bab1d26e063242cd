/*
 * Drives the debug tools on a small scene built from text. The touch probe is first fed made-up
 * touches directly, which allows phases and finger counts to be set exactly, and then a simulated
 * finger through the running game. The creative panel is worked through its controller's methods
 * and one real button click, with the level counter and the interface's alpha as the evidence. The
 * last test checks what the scene installer is given.
 */
#include "game/debug/DebugAids.h"

#include <gmock/gmock.h>

#include "support/GameApp.h"

namespace Quillaro {
namespace {

// Paths in a component start from the object that holds it, so `../Panel` in Creative is its
// sibling under Ui. Renaming or moving an object here means changing these paths too.
constexpr auto overlay = R"(
children:
  Ui:
    extends: Kit_Canvas
    children:
      Readout: {extends: Kit_Label}
      Panel: {CanvasGroup: }
      Bar: {CanvasGroup: }
      Creative:
        CreativeController:
          btnUi: Ui
          objSetting: Setting
          txtLevel: Setting/Level
          listObj: [../Panel, ../Bar]
        children:
          Ui: {extends: Kit_Button}
          Setting:
            active: false
            children:
              Level: {extends: Kit_Label}
  Probe:
    TestCode: {label: ../Ui/Readout}
)";

Touch At(Vector2 position, TouchPhase phase) {
    return {.position = position, .phase = phase};
}

TEST(TestCode, FollowsTheFirstFingerAcrossTheScreenAndShrinksUnderASecond) {
    Testing::GameApp game({.files = {{"Overlay.yaml", overlay}}});
    const Ref<SceneObject> stage = game.Instantiate("Overlay");
    TestCode& probe = stage->Find("Probe")->Get<TestCode>();
    // Half of the 720 by 1280 screen. The probe measures touches from the centre in these units.
    EXPECT_EQ(probe.width, 360);
    EXPECT_EQ(probe.height, 640);

    // The x axis is mirrored and y is not: x = (360 - touch.x) / 360 and y = (touch.y - 640) /
    // 640. The touch at 540, 320 thus gives -180 / 360 = -0.5 and -320 / 640 = -0.5.
    const std::vector<std::pair<Vector2, Vector3>> places{
        {{0, 0}, {1, -1, 0}}, {{720, 1280}, {-1, 1, 0}}, {{360, 640}, {0, 0, 0}}, {{540, 320}, {-0.5f, -0.5f, 0}}};
    for (const auto& [touch, expected] : places) {
        const Touch moving = At(touch, TouchPhase::Moved);
        probe.Follow({&moving, 1});
        EXPECT_EQ(probe.position, expected);
        EXPECT_EQ(probe.Object().Position(), expected);
    }
    EXPECT_EQ(probe.Readout(), "x = -0.50, y = -0.50");
    // A moving finger at 0, 0 would give 1, -1. A resting one leaves the last place as it was.
    const Touch resting = At({0, 0}, TouchPhase::Stationary);
    probe.Follow({&resting, 1});
    EXPECT_EQ(probe.position, Vector3(-0.5f, -0.5f, 0));

    // The scale changes when the second finger begins, holds while it moves, and returns to 1 when
    // it ends. The first finger is still followed in that last call: 720, 0 gives -1, -1.
    const std::array down{At({0, 0}, TouchPhase::Moved), At({50, 50}, TouchPhase::Began)};
    probe.Follow(down);
    EXPECT_EQ(probe.Object().localScale, Vector3(0.75f));
    const std::array held{At({0, 0}, TouchPhase::Moved), At({50, 60}, TouchPhase::Moved)};
    probe.Follow(held);
    EXPECT_EQ(probe.Object().localScale, Vector3(0.75f));
    const std::array lifted{At({720, 0}, TouchPhase::Moved), At({50, 60}, TouchPhase::Ended)};
    probe.Follow(lifted);
    EXPECT_EQ(probe.Object().localScale, Vector3(1));
    EXPECT_EQ(probe.position, Vector3(-1, -1, 0));

    // A real finger, and the readout in the top left corner.
    game.Press({360, 640});
    // By the same sum, x = (360 - 720) / 360 = -1 and y = (960 - 640) / 640 = 0.5.
    game.Move({720, 960});
    game.Step();
    EXPECT_EQ(probe.position, Vector3(-1, 0.5f, 0));
    const UILabel& readout = stage->Find("Ui/Readout")->Get<UILabel>();
    EXPECT_EQ(readout.text, "x = -1.00, y = 0.50");
    // Screen y grows upwards, so a top edge at 1260 lies 20 below the top of the 1280 high screen,
    // matching the 20 at the left.
    const Rect corner = RectTransform::Of(readout.Object()).ScreenRect();
    EXPECT_NEAR(corner.min.x, 20, 0.5f);
    EXPECT_NEAR(corner.max.y, 1260, 0.5f);
    EXPECT_NEAR(corner.Size().x, 360, 0.5f);
    game.Release();
}

TEST(CreativeController, MovesTheLevelAndHidesTheChosenPartsOfTheInterface) {
    Testing::GameApp game({.files = {{"Overlay.yaml", overlay}}});
    const Ref<SceneObject> stage = game.Instantiate("Overlay");
    SceneObject& creative = *stage->Find("Ui/Creative");
    // The overlay does not switch this object off, yet it is off once instantiated, so the test
    // turns it on before using the controller.
    EXPECT_FALSE(creative.IsActiveSelf());
    auto& controller = creative.Get<CreativeController>();

    creative.SetActive(true);
    // Each call flips the settings between shown and hidden.
    controller.ConfigCreative();
    EXPECT_TRUE(controller.objSetting->IsActiveSelf());
    controller.ConfigCreative();
    EXPECT_FALSE(controller.objSetting->IsActiveSelf());

    auto& levels = game.Get<KandrelLevelDataController>();
    ASSERT_EQ(levels.CurrentLevel(), 1);
    controller.OnUp();
    controller.OnUp();
    EXPECT_EQ(levels.CurrentLevel(), 3);
    EXPECT_EQ(controller.txtLevel->text, "3");
    // Three steps down from 3 reach 0: the level is not held at the 1 it started from.
    controller.OnDown();
    controller.OnDown();
    controller.OnDown();
    EXPECT_EQ(levels.CurrentLevel(), 0);
    EXPECT_EQ(controller.txtLevel->text, "0");

    const auto alphas = [&] {
        return std::vector{stage->Find("Ui/Panel")->Get<CanvasGroup>().alpha,
                           stage->Find("Ui/Bar")->Get<CanvasGroup>().alpha};
    };
    game.RunFor(0.5);
    // Hiding sets the alpha of the listed groups to 0, and the next call to ConfigObjects brings
    // them back to 1.
    game.Click(stage->Find("Ui/Creative/Ui")->Get<Button>());
    EXPECT_EQ(controller.isActive, 0);
    EXPECT_THAT(alphas(), testing::Each(0.0f));
    controller.ConfigObjects();
    EXPECT_THAT(alphas(), testing::Each(1.0f));
}

TEST(TestSceneInstaller, TakesTheEventSystemAndTheTouchRouter) {
    Testing::GameApp game({.files = {{"TestStage.yaml", "TestSceneInstaller: {}"}}});
    const auto& installer = game.Instantiate("TestStage")->Get<TestSceneInstaller>();
    // Compares addresses: the installer must hold the very object the game provides, not another
    // of its kind.
    EXPECT_EQ(&*installer.playerInputSystem, &game.Get<IPlayerInputSystem>());
}

} // namespace
} // namespace Quillaro

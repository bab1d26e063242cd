/*
 * Checks small view components on a stage built from inline content: scaling, the safe area,
 * fitting to content, button effects, rotation and camera order. Show starts an app with the given
 * children, and the tests then change the simulated window, pointer or device orientation and read
 * back sizes, visibility, sounds or logged errors. Layout reacts in a frame, so a step lies
 * between a change and its check.
 */
#include <gmock/gmock.h>

#include "screenflow/utilities/CameraStacker.h"
#include "screenflow/utilities/Fitters.h"
#include "screenflow/utilities/MechButton.h"
#include "support/FoundationApp.h"

using namespace Brevant;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ViewComponentsTest : public testing::Test {
protected:
    // Replaces any earlier app, so references into the old stage must not be used afterwards. The
    // step lets the new components start and lay themselves out.
    void Show(const std::string& children) {
        app.emplace(
            Testing::TestAppSettings{.files = {{"Stage.yaml", "{extends: Kit_Canvas, children: {" + children + "}}"},
                                               {"Scaled.yaml", "{extends: Kit_Canvas, ScaleScreenRatio: {}}"}}});
        stage = app->Instantiate("Stage");
        app->Step();
    }
    template <class T = RectTransform>
    T& At(std::string_view path) {
        return stage->Find(path)->Get<T>();
    }
    bool IsShown(std::string_view path) { return stage->Find(path)->IsActiveSelf(); }

    std::optional<Testing::FoundationApp> app;
    // Declared after app and therefore destroyed before it.
    Ref<SceneObject> stage;
};

TEST_F(ViewComponentsTest, TheScalerMatchesTheWidthOfNarrowScreensOnly) {
    Show("");
    // A match of 0 scales by width, 1 by height. In portrait 1080 / 2400 = 0.45 takes the width
    // and 1440 / 2560 = 0.5625 the height; in landscape 1600 / 1200 = 1.33 takes the width and
    // 2400 / 1080 = 2.22 the height.
    for (const auto& [size, match] :
         {std::pair<PixelSize, float>{{1080, 2400}, 0}, {{1440, 2560}, 1}, {{1600, 1200}, 0}, {{2400, 1080}, 1}}) {
        app->machine.window.size = size;
        EXPECT_EQ(app->Instantiate("Scaled")->Get<CanvasScaler>().matchWidthOrHeight, match) << size.x;
    }
}

TEST_F(ViewComponentsTest, TheSafeAreaKeepsClearOfANotchAlongTheChosenAxes) {
    Show("Safe: {RectTransform: {}, SafeArea: {conformX: false}}, Bare: {SafeArea: {}}");
    EXPECT_THAT(app->log.TakeErrors(), ElementsAre(HasSubstr("Bare has no RectTransform")));
    // Without a RectTransform the component logs an error, and the whole object is gone.
    EXPECT_FALSE(stage->Find("Bare"));

    // The area starts 30 from the left and is 900 high. Since conformX is false, the panel keeps
    // the full width of 540 and only its height shrinks.
    app->machine.window.safeArea = Rect{{30, 0}, {510, 900}};
    app->Step();
    EXPECT_EQ(At("Safe").ScreenRect(), (Rect{{0, 0}, {540, 900}}));
}

TEST_F(ViewComponentsTest, FittersFollowTheirContentWithinLimits) {
    Show(R"(Frame: {RectTransform: {size: 50},
                    FollowLayoutElementPreferredSize: {target: Row, targetRect: Row, fitWidth: true, fitHeight: true,
                                                       minValue: [0, 300]},
                    children: {Row: {RectTransform: {anchor: Stretch, margin: 10}, HorizontalLayoutGroup: {},
                                     children: {A: {RectTransform: {size: 80}}, B: {RectTransform: {size: 70}}}}}},
            Tip: {RectTransform: {}, UILabel: {text: Hi},
                  TextLayoutElement: {text: ., fitWidth: true, fitHeight: true, maxValue: [200, 0]}})");
    // The width is 80 + 70 for the children plus a margin of 10 on both sides, 170 in all. The
    // content's height is below the minimum, so 300 applies.
    EXPECT_EQ(At("Frame").Size(), Vector2(170, 300));

    const Vector2 oneWord = At("Tip").Size();
    EXPECT_LT(oneWord.x, 100);
    // The longer text reaches the maximum width of 200 and wraps. The 0 given as maximum height
    // means no limit, so the label may grow to more than two lines.
    At<UILabel>("Tip").text = "Far more words than one line holds";
    app->Step();
    EXPECT_EQ(At("Tip").Size().x, 200);
    EXPECT_GT(At("Tip").Size().y, 2 * oneWord.y);
}

TEST_F(ViewComponentsTest, AMechButtonSoundsAndShowsItsEffects) {
    Show(R"(Go: {extends: Kit_Button, MechButton: {hoverParticles: [Glow], pressParticles: [Burst]},
                 children: {Glow: {active: false}, Burst: {active: false}}},
            Mute: {RectTransform: {offset: [0, 320], size: 100}, NonDrawingGraphic: {}, MechPointerEvent: {}})");
    // Hover effects have to be enabled first. The click brings the pointer onto the button, which
    // shows Glow, and the press shows Burst.
    At<MechButton>("Go").SetActiveHover(true);
    app->Click(*stage->Find("Go"));
    app->RunFor(0.1);
    EXPECT_THAT(app->machine.audio.Names(), ElementsAre("btn_team_menu_select"));
    EXPECT_TRUE(IsShown("Go/Glow") && IsShown("Go/Burst"));

    // Leaving Go hides its hover effect. Entering Mute, which has no sound set, logs an error and
    // plays nothing.
    app->Move(At("Mute").ScreenRect().Center());
    EXPECT_FALSE(IsShown("Go/Glow"));
    EXPECT_THAT(app->log.TakeErrors(), ElementsAre("Mute missing sfx"));
}

TEST_F(ViewComponentsTest, ObjectsTurnWithTheDevice) {
    Show(R"(Dial: {DetectRotateOrientation: {},
                   RotateUIFollowOrientation: {listObjects: [.], detectRotateOrientation: .}})");
    app->machine.system.orientation = DeviceOrientation::LandscapeLeft;
    // Gives the turn time to finish. The dial's x axis then points straight down, a quarter turn.
    app->RunFor(0.8);
    EXPECT_NEAR(stage->Find("Dial")->TransformPoint({1, 0, 0}).y, -1, 1e-3);
}

TEST_F(ViewComponentsTest, TheBaseCameraKeepsTheOthersInOrder) {
    Show(R"(Top: {Camera: {}, CameraStacker: {orderInCameraStack: 5}},
            Base: {Camera: {}, CameraStacker: {isBaseCameraStack: true}},
            Late: {Camera: {}, CameraStacker: {orderInCameraStack: 1}, active: false})");
    const Ref<CameraStacker> top = At<CameraStacker>("Top");
    const Ref<CameraStacker> late = At<CameraStacker>("Late");
    // Late joins last but has order 1, so it must be sorted in before Top with order 5.
    late->Object().SetActive(true);
    EXPECT_TRUE(CameraStacker::CameraStackers() == (std::vector{late, top}));
    // Only the base camera may update the stack.
    EXPECT_THROW(top->UpdateCameraStack(), std::logic_error);

    // The base and the list are shared by all stackers, so both must be cleared when the base is
    // disabled.
    At<CameraStacker>("Base").SetEnabled(false);
    EXPECT_FALSE(CameraStacker::BaseCamera());
    EXPECT_TRUE(CameraStacker::CameraStackers().empty());
}

} // namespace

/*
 * Drives the user interface through simulated touches and keys, then reads back rectangles, pixels
 * and event counts. The fixture builds a YAML stage around the children a test supplies, always
 * with an event system and a canvas, and steps once before anything is measured. Two units of
 * measure are in play: layout is checked in canvas units counted from the centre of the screen,
 * while touches and captured pixels use screen pixels. Results of clicks reach the tests through
 * subscriptions owned by the fixture.
 */
#include <gmock/gmock.h>

#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/TestApp.h"

using namespace Engine;
using Testing::TestApp;

namespace {

// Stands for an object in the world behind the interface and tells whether a press got through to
// its collider.
class PressCounter : public Component, public IMouseHandler {
public:
    void OnMouseDown() override { ++presses; }
    int presses = 0;

    DESCRIBE(PressCounter, (Component))
};

/// A canvas with the given children, on a screen of 540 x 960: three pixels to four units.
class UiTest : public testing::Test, public Owner {
protected:
    // The children are spliced into a flow mapping, so they need commas between them, while the
    // world text is block YAML and must be indented by two spaces and end with a line break.
    // Emplacing destroys the app of an earlier call, which lets a test call this in a loop.
    void Show(const std::string& children, const std::string& world = {}) {
        const std::string yaml = "children:\n  Events: {extends: EventSystem}\n" + world +
                                 "  Ui: {extends: Kit_Canvas, children: {" + children + "}}";
        app.emplace(Testing::TestAppSettings{.files = {{"Stage.yaml", yaml}},
                                             .registerTypes = [](TypeRegistry& types) { types.Add<PressCounter>(); },
                                             .shippedContent = true});
        stage = app->Instantiate("Stage");
        app->Step();
    }
    SceneObject& At(const std::string& path) { return *stage->Find("Ui/" + path); }
    Rect RectOf(const std::string& path) { return At(path).Get<RectTransform>().WorldRect(); }
    // Gives pixels, ready for Tap, Press and RgbAt, whereas RectOf gives canvas units.
    Vector2 Middle(const std::string& path) { return At(path).Get<RectTransform>().ScreenRect().Center(); }
    void CountClicks(const std::string& path) {
        At(path).Get<Button>().OnClick.Subscribe(*this, [this] { ++clicks; });
    }

    // Declared before the stage so that the reference to the stage is destroyed first and the app
    // after it.
    std::optional<TestApp> app;
    Ref<SceneObject> stage;
    int clicks = 0;
};

MATCHER_P4(IsRect, left, bottom, right, top, "") {
    *result_listener << arg.min.x << " " << arg.min.y << " " << arg.max.x << " " << arg.max.y;
    // The two corner errors are added up, so 0.01 bounds both together and leaves room for float
    // rounding only.
    return glm::distance(arg.min, Vector2(left, bottom)) + glm::distance(arg.max, Vector2(right, top)) < 0.01f;
}

TEST_F(UiTest, ASceneWithSpritesALabelAButtonAndATimelineIsDrawnAndAnswersTouches) {
    Show(R"(Go: {RectTransform: {anchor: Bottom, offset: [0, 200], size: [300, 120]}, Image: {color: "#00FF00"},
                 Button: {pressedTint: "#808080"}},
            Word: {RectTransform: {anchor: Top, offset: [0, -200], size: 300},
                   UILabel: {text: "<color=#FF00FF>I</color>", fontSize: 240}})",
         R"(  Camera: {Camera: {orthographicSize: 5, backgroundColor: "#0000FF"}}
  Floor: {BoxCollider2D: {size: 20}, PressCounter: {}}
  Card:
    SpriteRenderer: {sprite: Ui_Card, color: "#000000"}
    TimelinePlayer: {timeline: {animate: {.: {position.x: {0: 0, 0.5: 2}}}}}
)");
    At("Go").Get<Button>().OnClick.Subscribe(*this, [this] { stage->Find("Card")->Get<TimelinePlayer>().Play(); });
    // The floor is 20 units wide and high while the camera shows 10 units of height, so its
    // collider lies behind every point touched here.
    const int& floorPresses = stage->Find("Floor")->Get<PressCounter>().presses;
    const Pixels before = app->Capture();
    EXPECT_EQ(TestApp::RgbAt(before, Middle("Go")), 0x00FF00u);
    EXPECT_EQ(TestApp::RgbAt(before, Middle("Word")), 0xFF00FFu);
    EXPECT_EQ(TestApp::RgbAt(before, TestApp::ToScreen({0, 0})), 0x000000u);
    EXPECT_EQ(TestApp::RgbAt(before, TestApp::ToScreen({2, 0})), 0x0000FFu);

    app->Press(Middle("Go"));
    app->RunFor(0.2);
    // The tint multiplies the image colour: green FF times 80/FF gives 80, and the other channels
    // stay 0.
    EXPECT_EQ(TestApp::RgbAt(app->Capture(), Middle("Go")), 0x008000u);
    app->Release();
    app->RunFor(1);
    const Pixels after = app->Capture();
    EXPECT_EQ(TestApp::RgbAt(after, Middle("Go")), 0x00FF00u);
    // The card has moved from x = 0 to x = 2, so black and the blue background have changed
    // places.
    EXPECT_EQ(TestApp::RgbAt(after, TestApp::ToScreen({0, 0})), 0x0000FFu);
    EXPECT_EQ(TestApp::RgbAt(after, TestApp::ToScreen({2, 0})), 0x000000u);

    // The button kept its press from the floor. The label below has no handler for touches and
    // lets the tap through.
    EXPECT_EQ(floorPresses, 0);
    app->Tap(Middle("Word"));
    EXPECT_EQ(floorPresses, 1);
}

TEST_F(UiTest, RectanglesFollowTheScreenAndKeepWhatATweenDidToThem) {
    Show(R"(Corner: {RectTransform: {anchor: TopRight, offset: [-70, -60], size: 100}},
            Page: {RectTransform: {anchor: Stretch, margin: [10, 20, 30, 40]}})");
    // The canvas is 720 x 1280 units, so its top right corner is (360, 640). The offset puts the
    // centre at (290, 580), and a size of 100 reaches 50 to each side. The margins of the page
    // count as left, top, right and bottom: -360 + 10, 640 - 20, 360 - 30 and -640 + 40.
    EXPECT_THAT(RectOf("Corner"), IsRect(240, 530, 340, 630));
    EXPECT_THAT(RectOf("Page"), IsRect(-350, -600, 330, 620));

    // The tween moves the centre to x = 0, which is 360 units left of the right edge. That
    // distance is what later changes of the screen must keep.
    Tweens::MoveX(*this, At("Corner"), 0, 0.2f);
    app->RunFor(0.5);
    EXPECT_THAT(RectOf("Corner"), IsRect(-50, 530, 50, 630));

    // The canvas never gets smaller than 720 x 1280 units in these sizes. Here it becomes 960 x
    // 1280, so the right edge is at 480 and the centre at 480 - 360 = 120.
    app->machine.window.size = {960, 1280};
    app->Step();
    EXPECT_THAT(RectOf("Corner"), IsRect(70, 530, 170, 630));
    // At 360 pixels for 720 units the scale is one half, so 840 pixels make 1680 units of height
    // and the page ends at 840 - 20 = 820.
    app->machine.window.size = {360, 840};
    app->Step();
    EXPECT_THAT(RectOf("Page"), IsRect(-350, -800, 330, 820));
}

TEST_F(UiTest, NestedGroupsSettleInOneFrameAndSkipHiddenAndIgnoredChildren) {
    Show(R"(Column: {RectTransform: {}, VerticalLayoutGroup: {spacing: 10, padding: 5, alignment: TopLeft},
                     ContentSizeFitter: {fitWidth: true, fitHeight: true}, children: {
              Head: {RectTransform: {size: [50, 20]}},
              Badge: {RectTransform: {size: 500}, LayoutElement: {ignoreLayout: true}},
              Grid: {RectTransform: {}, GridLayoutGroup: {columns: 2, alignment: TopLeft},
                     ContentSizeFitter: {fitWidth: true, fitHeight: true}, children: {
                A: {RectTransform: {size: 40}}, B: {RectTransform: {size: 40}, active: false},
                C: {RectTransform: {size: 40}}, D: {RectTransform: {size: 40}}}}}})");
    // The inner grid must be sized before the column can be. Three visible cells of 40 in two
    // columns make 80 x 80. The column is then 80 + 2 * 5 = 90 wide and 5 + 20 + 10 + 80 + 5 = 120
    // high; the badge of 500 adds nothing.
    EXPECT_THAT(RectOf("Column"), IsRect(-45, -60, 45, 60));
    EXPECT_THAT(RectOf("Column/Head"), IsRect(-40, 35, 10, 55));
    // The hidden B leaves no gap, so C takes the second place of the first row and D starts the
    // next row.
    EXPECT_THAT(RectOf("Column/Grid/C"), IsRect(0, -15, 40, 25));
    EXPECT_THAT(RectOf("Column/Grid/D"), IsRect(-40, -55, 0, -15));
}

TEST_F(UiTest, AButtonClicksExactlyWhenATapPointIsFound) {
    const std::string go = "Go: {extends: Kit_Button}";
    const std::string raised = "Go: {extends: Kit_Button, Canvas: {overrideSorting: true, sortingOrder: 1}}";
    // Each case puts the button in a box of 400 units and changes one thing that may keep a touch
    // away. A later sibling such as Dim covers the button unless the button has a canvas with a
    // higher sorting order. In the last case the button's centre is 400 above the box's centre,
    // 200 beyond the edge of the mask.
    const struct {
        std::string group;
        std::string children;
        bool clicks;
    } cases[] = {
        {"CanvasGroup: {}", go, true},
        {"CanvasGroup: {blocksRaycasts: false}", go, false},
        {"CanvasGroup: {interactable: false}", go, false},
        {"CanvasGroup: {}", "Go: {extends: Kit_Button, Button: {interactable: false}}", false},
        {"CanvasGroup: {}", "Go: {extends: Kit_Button, scale: 0}", false},
        {"CanvasGroup: {}", go + ", Dim: {extends: Kit_Dim}", false},
        {"CanvasGroup: {}", raised + ", Dim: {extends: Kit_Dim}", true},
        {"RectMask: {}", "Go: {extends: Kit_Button, RectTransform: {offset: [0, 400]}}", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.group + test.children);
        Show("Box: {RectTransform: {size: 400}, " + test.group + ", children: {" + test.children + "}}");
        CountClicks("Box/Go");
        // The search for a tap point and a real tap must agree, so both are held against the same
        // expectation.
        EXPECT_EQ(EventSystem::FindTapPoint(At("Box/Go")).has_value(), test.clicks);
        app->Tap(Middle("Box/Go"));
        // The count is set back for the next case. True compares as 1, so a double click would
        // fail as well.
        EXPECT_EQ(std::exchange(clicks, 0), test.clicks);
    }
}

TEST_F(UiTest, APressThatSlidesOffOrIsCutShortIsNoClickAndAClickMayDestroyItsButton) {
    Show("Go: {extends: Kit_Button}");
    CountClicks("Go");
    // The finger goes down on the button but comes up near the corner of the screen, so no click
    // may follow.
    app->Drag(Middle("Go"), {10, 10});
    app->Press(Middle("Go"));
    // Switching the event system off in the middle of a press must forget that press. Otherwise
    // the release after switching it on again would count as a click.
    EventSystem::Current()->SetEnabled(false);
    EXPECT_FALSE(EventSystem::FindTapPoint(At("Go")));
    EventSystem::Current()->SetEnabled(true);
    app->Release();
    EXPECT_EQ(clicks, 0);

    // The handler takes away the button and the event system while the click is still being
    // delivered. The counting handler was subscribed earlier and has already run.
    At("Go").Get<Button>().OnClick.Subscribe(*this, [this] { stage->DestroyImmediate(); });
    app->Tap(Middle("Go"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, FillsMasksAndGroupsCutAndFadeWhatIsDrawn) {
    Show(R"(Back: {Image: {color: "#000000"}},
            Half: {RectTransform: {offset: [0, 300], size: 200}, Image: {sprite: Ui_Card, fillAmount: 0.5}},
            Window: {RectTransform: {size: 100}, RectMask: {}, CanvasGroup: {alpha: 0.2},
                     children: {Big: {RectTransform: {size: 300}, Image: {}}}})");
    const Pixels frame = app->Capture();
    // The image is 200 units or 150 pixels wide, so 20 pixels to either side of its middle are
    // both inside it. A fill of one half keeps the left side.
    EXPECT_NE(TestApp::RgbAt(frame, Middle("Half") - Vector2(20, 0)), 0u);
    EXPECT_EQ(TestApp::RgbAt(frame, Middle("Half") + Vector2(20, 0)), 0u);
    // White at an alpha of 0.2 over black gives 255 * 0.2 = 51, which is 33 in hexadecimal.
    EXPECT_EQ(TestApp::RgbAt(frame, Middle("Window")), 0x333333u);
    // The window reaches 37.5 pixels from its middle and its child 112.5, so a point 60 pixels
    // away is black only if the mask cuts the child.
    EXPECT_EQ(TestApp::RgbAt(frame, Middle("Window") + Vector2(60, 0)), 0u);
}

TEST_F(UiTest, ASliderFollowsTheFingerWithinItsRange) {
    Show("Volume: {extends: Kit_Slider, Slider: {minValue: 10, maxValue: 20}}");
    auto& slider = At("Volume").Get<Slider>();
    float told = 0;
    slider.OnValueChanged.Subscribe(*this, [&](float value) { told = value; });
    app->Tap(Middle("Volume"));
    // The middle of the range 10 to 20 is 15, and the knob has to stand at the centre of the
    // canvas with it.
    EXPECT_FLOAT_EQ(told, 15);
    EXPECT_NEAR(RectOf("Volume/Track/Knob").Center().x, 0, 0.01);
    // The finger goes to the last pixel column at the bottom edge, away from the track. The drag
    // still holds the slider, and the value stops at the maximum.
    app->Drag(Middle("Volume"), {539, 0});
    EXPECT_FLOAT_EQ(slider.value, 20);
}

TEST_F(UiTest, AFieldTakesWholeCharactersWhileItHasTheFocus) {
    Show("Name: {extends: Kit_InputField, InputField: {characterLimit: 3}}");
    // The field has no focus yet, so this letter must be lost.
    app->Type("x");
    app->Tap(Middle("Name"));
    app->Type("Zoëlle");
    // The limit counts characters, not bytes: ë takes two bytes in UTF-8 but uses up one of the
    // three places. Backspace likewise removes it as a whole and leaves "Zo".
    EXPECT_EQ(At("Name/Label").Get<UILabel>().text, "Zoë");
    app->PressKey(Key::Backspace);
    // A tap outside the field takes the focus away, so the next letter is lost too.
    app->Tap({5, 5});
    app->Type("x");
    EXPECT_EQ(At("Name").Get<InputField>().text, "Zo");
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingThenCoastsAndSpringsBackFromTheEnd) {
    Show(R"(View: {RectTransform: {size: 600}, ScrollView: {content: Page}, children: {
              Page: {RectTransform: {anchor: Top, pivot: [0.5, 1], size: [600, 3000]}, Button: {}}}})");
    CountClicks("View/Page");
    auto& view = At("View").Get<ScrollView>();
    const Vector2 middle = Middle("View");
    // At four units to three pixels, 150 pixels scroll the page by 200 units. The page is 3000
    // high in a view of 600, which leaves 2400 to scroll and enough room to coast.
    app->Drag(middle, middle + Vector2(0, 150));
    const double letGo = view.ScrollPosition();
    EXPECT_GE(letGo, 200);
    app->RunFor(4);
    EXPECT_GT(view.ScrollPosition(), letGo + 100);
    // The top of the view is at 300, and the page hangs from its own top edge, so it rises by
    // exactly the scroll position.
    EXPECT_NEAR(RectOf("View/Page").max.y, 300 + view.ScrollPosition(), 0.01);
    // The whole page is a button, yet a touch that turned into scrolling must not click it. The
    // tap at the end shows that the button does answer.
    EXPECT_EQ(clicks, 0);

    view.SetScrollPosition(0);
    // Dragging down from the start pulls the page past its end, which makes the position negative
    // until it springs back to exactly 0.
    app->Drag(middle, middle - Vector2(0, 150));
    EXPECT_LT(view.ScrollPosition(), 0);
    app->RunFor(2);
    EXPECT_EQ(view.ScrollPosition(), 0);
    app->Tap(middle);
    EXPECT_EQ(clicks, 1);
}

} // namespace

/*
 * Runs template widgets in a launched app and checks what they show as simulated time passes. Most
 * tests hand the fixture a piece of YAML, get the widget back and then drive it with frames,
 * clicks or data changes. Expected values are read in the middle of an animation as well as at its
 * end, so the run times are tied to the durations of the widgets.
 */
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "support/TemplateApp.h"
#include "template/widgets/FittingWidgets.h"
#include "template/widgets/KandrelCurrencyView.h"
#include "template/widgets/KandrelSettingButtonView.h"
#include "template/widgets/RewardWidgets.h"

namespace Kandrel {
namespace {

using testing::ElementsAre;

struct Widgets : Testing::TemplateTest {
    template <class Widget>
    Widget& Show(const std::string& yaml) {
        // The YAML is stored first and the launch happens in here, so a test that uses Show does
        // not launch by itself, and whatever the launch reads must be set before the call.
        settings.files["Widget.yaml"] = yaml;
        Launch();
        return app->Show("Widget")->Get<Widget>();
    }
};

TEST_F(Widgets, TheCounterCountsInRealTimeAndEndsOnTheStoredBalance) {
    auto& counter = Show<KandrelCurrencyView>("extends: CurrencyView");
    auto& inventory = Get<KandrelInventoryDataController>();
    const UILabel& label = *counter.currencyValueText;
    const Color plain = label.color;
    // With game time frozen, the count below can advance only on unscaled time.
    Clock::Current().TimeScale = 0;

    // A change of another currency must start no count, so the label keeps its plain colour.
    inventory.AddCurrency(5, "Temp_Coin");
    EXPECT_EQ(label.color, plain);
    inventory.AddCurrency(100);
    app->RunFor(0.4);
    EXPECT_EQ(label.color, (Color{0, 1, 0}));
    // The count from 0 to 100 is still under way after 0.4 seconds.
    EXPECT_THAT(std::stoi(label.text), testing::AllOf(testing::Gt(0), testing::Lt(90)));

    // The new count starts near 100, the target of the interrupted one, and not at the partial
    // number below 90 that was on show. It runs down, hence red.
    inventory.AddCurrency(-10);
    app->Step();
    EXPECT_EQ(label.color, (Color{1, 0, 0}));
    EXPECT_NEAR(std::stoi(label.text), 100, 1);

    // 90 + 5,000,000 would be 5,000,090, but the label ends at 999999. After 1.6 seconds the count
    // is over, and colour and icon scale are back to normal.
    inventory.AddCurrency(5'000'000);
    app->RunFor(1.6);
    EXPECT_EQ(label.text, "999999");
    EXPECT_EQ(label.color, plain);
    EXPECT_EQ(counter.CurrencyIcon->localScale, Vector3(1));
}

TEST_F(Widgets, ACounterThatWasNeverInjectedSaysSoWhenItGoes) {
    Launch();
    SceneObject& shelf = World::Current().Create("Shelf");
    // Instantiating the template straight into the world leaves the counter without injection. The
    // error has to name both the object and its parent, so that the faulty place can be found.
    World::Current().Instantiate(AssetDatabase::Current().Load<ObjectTemplate>("CurrencyView")->Root(), shelf);
    shelf.DestroyImmediate();
    EXPECT_THAT(app->log.TakeErrors(), ElementsAre(testing::HasSubstr("'CurrencyView' under 'Shelf'")));
}

TEST_F(Widgets, TheDropDownUnfoldsItsSwitchesWhichChangeTheSettings) {
    auto& menu = Show<KandrelSettingButtonView>(R"(
RectTransform: {anchor: Stretch}
KandrelSettingButtonView: {SettingButton: Gear, IsDropdown: true, BG: Back, ButtonList: [Music, Sound, Vibrate],
                           MusicButton: Music, SoundButton: Sound, VibrateButton: Vibrate}
children:
  Back: {}
  Gear: {extends: Kit_SettingsButton}
  Music: {extends: KandrelSwitch, RectTransform: {offset: [0, 200]}}
  Sound: {extends: KandrelSwitch}
  Vibrate: {extends: KandrelSwitch, RectTransform: {offset: [0, -200]}}
)");
    app->Step();
    // While the menu is folded, its switches must not be reachable by a tap.
    EXPECT_FALSE(EventSystem::FindTapPoint(menu.SoundButton->Object()));
    app->Click(menu.SettingButton->Object());
    app->RunFor(0.6);
    EXPECT_TRUE(menu.IsDropped());

    app->Click(menu.SoundButton->Object());
    EXPECT_FALSE(Get<KandrelSettingDataController>().IsSoundOn());
    EXPECT_TRUE(menu.SoundButton->offObjects->IsActiveSelf());
    // Turning the sound off leaves the neighbouring switch as it was.
    EXPECT_TRUE(menu.MusicButton->IsOn());

    app->Click(menu.SettingButton->Object());
    app->RunFor(0.6);
    EXPECT_FALSE(menu.IsDropped());
    EXPECT_EQ(menu.ButtonList.front()->localScale, Vector3(0));
}

TEST_F(Widgets, StarsAppearOneByOneUpToTheRate) {
    auto& stars = Show<KandrelStarRateView>("KandrelStarRateView: {StarOnList: [A, B, C], StarOffList: [a, b, c]}\n"
                                            "children: {A: {}, B: {}, C: {}, a: {}, b: {}, c: {}}");
    // Joins the names of the active children. Capitals are lit stars and small letters unlit ones,
    // so "Abc" means that the first star is lit and the other two are not.
    const auto shown = [&] {
        std::string names;
        for (const auto& star : stars.Object().Children())
            names += star->IsActiveSelf() ? star->name : "";
        return names;
    };
    // The task is kept while frames run, so the test can look between two stars and then await the
    // rest. A rate of 2 leaves the third star unlit.
    const Task<> rating = stars.SetStarRate(2);
    app->RunFor(0.45);
    EXPECT_EQ(shown(), "Abc");
    app->Await(rating, 0.6);
    EXPECT_EQ(shown(), "ABc");
}

TEST_F(Widgets, TheLuckyBarIsWorthMostInTheMiddle) {
    auto& bar = Show<KandrelLuckyBarView>("extends: Kit_Bar\nKandrelLuckyBarView: {pointer: ., txtCoin: Prize}\n"
                                          "children: {Prize: {extends: Kit_Label}}");
    bar.BindData(1000, 5000, 500);
    // A sweep from end to end takes one second. A quarter of the way the prize is halfway between
    // 1000 and 5000, so 3000; the middle gives 5000, the far end 1000, and the way back 3000
    // again.
    for (const char* prize : {"+3,000", "+5,000", "+3,000", "+1,000", "+3,000"}) {
        app->RunFor(0.25);
        EXPECT_EQ(bar.txtCoin->text, prize);
    }
    bar.Pause();
    // Without the pause, this quarter second would bring the pointer back to the middle and the
    // prize to 5000.
    app->RunFor(0.25);
    EXPECT_EQ(bar.Coin(), 3000);
}

TEST_F(Widgets, TheChoiceSliderReportsEachChoiceThatItPasses) {
    // Frame ignores the layout and so is no choice: Wide has index 0 and Narrow index 1.
    auto& wheel = Show<KandrelChoiceSlider>(R"(
Slider: {}
HorizontalLayoutGroup: {spacing: 10}
KandrelChoiceSlider: {slider: ., layoutGroup: .}
children:
  Frame: {RectTransform: {size: 900}, LayoutElement: {ignoreLayout: true}}
  Wide: {RectTransform: {size: 290}}
  Narrow: {RectTransform: {size: 100}}
)");
    std::vector<int> choices;
    wheel.OnChoiceChanged = [&](int index) { choices.push_back(index); };
    app->RunFor(0.7);
    EXPECT_THAT(choices, ElementsAre(0));
    app->RunFor(0.7);
    // The slider has passed to the second choice and back. Each change is reported once, not once
    // per frame.
    EXPECT_THAT(choices, ElementsAre(0, 1, 0));
}

TEST_F(Widgets, RewardLabelsCountOnFromTheirLastAmount) {
    UILabel& label = Show<UILabel>("extends: Kit_Label");
    StringToTextDictionary labels;
    labels["Coin"] = label;
    const auto plus = [](int value) { return fmt::format("+{}", value); };
    labels.SetReward({{"Coin", 100}}, plus, 0.1f);
    app->RunFor(0.2);
    // One frame into a count of a whole second the label still reads +100, which shows that it did
    // not restart from zero.
    labels.SetReward({{"Coin", 101}}, plus, 1);
    app->Step();
    EXPECT_EQ(label.text, "+100");
    // A reward without a label of its own is an error and is not skipped silently.
    EXPECT_THROW(labels.SetReward({{"Gem", 1}}, plus, 1), std::out_of_range);
}

TEST_F(Widgets, TheCameraWidensOnlyForNarrowScreensAndItsEdgeFollows) {
    const SceneObject& rig = Show<ResponsiveCamera>("Camera: {}\nEdgeCollider2D: {}\n"
                                                    "ResponsiveCamera: {autoAddCameraEdgeCollider: true}")
                                 .Object();
    // 900 by 1200 keeps the size of 5. At 900 by 1950 the size grows to 5 * 9/16 * 1950/900, about
    // 6.09, which keeps the visible width of a 9:16 screen.
    for (const auto& [width, height, size] : {std::tuple(900, 1200, 5.f), {900, 1950, 6.09f}}) {
        app->machine.window.size = {width, height};
        app->Step();
        EXPECT_NEAR(rig.Get<Camera>().orthographicSize, size, 0.01);
        // A ray from the camera's centre straight up meets the collider at the upper border of the
        // view, a distance equal to the orthographic size.
        EXPECT_NEAR(rig.Get<EdgeCollider2D>().Cast(rig.Position(), {0, 1}).value(), size, 0.01);
    }
}

} // namespace
} // namespace Kandrel

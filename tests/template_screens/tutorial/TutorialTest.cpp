/*
 * Plays the tutorial from its table of steps and checks which step may start, what it highlights
 * and what is remembered. Signals, opened screens and clicks move the steps along; the system
 * answers whether a step can start, the overlay shows the running one, and the finished ones are
 * read back from the saved record. Custom tables have to be set before the launch. Tests that look
 * at the overlay go through LaunchIntoScene, while a plain Launch is enough for conditions.
 */
#include "template_screens/tutorial/KandrelFTUESystem.h"

#include "engine/core/Json.h"
#include "foundation/persistence/IHandleUserDataServices.h"
#include "screenflow/scenes/SceneDirector.h"
#include "support/StockScreenTest.h"
#include "template_screens/home/HomeScreens.h"
#include "template_screens/tutorial/KandrelFTUEInstaller.h"

namespace Kandrel {
namespace {

// Thirteen columns, in the order that Step and the handwritten rows below follow. A row that drops
// a comma would shift its values into the wrong columns.
constexpr const char* header = "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,RequireTriggerComplete,"
                               "RequireCondition,HighLightPath,ButtonCanClick,Radius,HandAnchor,HandRotation,"
                               "HandSizeDelta\n";

class TutorialTest : public Testing::StockScreenTest {
protected:
    // The installer is handed over here and run later, so the overlay template is looked up when
    // the container is being set up, not when the fixture is built.
    TutorialTest() {
        settings.install = [](Container& container) {
            KandrelFTUEInstaller::InstallBindings(container,
                                                  AssetDatabase::Current().Load<ObjectTemplate>("KandrelFTUEOverlay"));
        };
    }

    /// Opens the stage again the way a game changes scenes, so that the overlay moves in.
    void LaunchIntoScene() {
        Launch();
        app->Await(Get<SceneDirector>().LoadSingleSceneFromBuildAsync("Stage"));
        Settle();
    }

    KandrelFTUESystem& System() { return Get<KandrelFTUESystem>(); }
    KandrelFTUEController& Overlay() { return Get<KandrelFTUEController>(); }
    /// The finished steps, as all records are saved.
    std::vector<std::string> Finished() {
        // Both steps are needed before reading: SaveAll writes the records to the preferences, and
        // Commit moves them to where Committed looks. As at() throws on an absent key, an empty
        // result means a saved record without steps.
        app->Await(Get<IHandleUserDataServices>().SaveAll());
        app->machine.preferences->Commit();
        return Json::Deserialize<KandrelFTUEData>(app->machine.preferences->Committed().at("LD-KandrelFTUEData"))
            .FinishedStep;
    }
    /// A step without a button, for the flow alone.
    static std::string Step(std::string_view id, std::string_view next = "", std::string_view previous = "",
                            std::string_view required = "", std::string_view condition = "") {
        return fmt::format("{},FALSE,{},{},,{},{},,FALSE,0,,0|0|0,0|0\n", id, next, previous, required, condition);
    }
    // Builds a quoted table cell, in which a quote is written twice. The detail is JSON inside a
    // JSON string, so its quotes need a backslash as well: {\""Level\"":3} is read from the table
    // as {\"Level\":3} and then as {"Level":3}.
    static std::string Needs(std::string_view id, std::string_view detail) {
        return fmt::format(R"("[{{""RequireId"":""{}"",""ConditionDetail"":""{}""}}]")", id, detail);
    }
    void Fire(auto signal) { Get<SignalBus>().Fire(signal); }

    /// Whether the hand points at the button and a tap there reaches it.
    bool IsHighlighted(const Ref<Button>& button) {
        return Overlay().HighlightedButton() == button->Object() && Overlay().hand->Parent() == button->Object() &&
               EventSystem::FindTapPoint(button->Object());
    }
};

TEST_F(TutorialTest, TheShippedTwoStepTutorialIsPlayedByTouchesAndRemembered) {
    LaunchIntoScene();
    auto& home = Open<KandrelHomeSimpleScreenPresenter>();
    const Ref<Button> complete = Overlay().btnCompleteStep;

    // The first step explains the level button: only the complete button finishes it.
    ASSERT_TRUE(IsShown(Overlay().btnCompleteStep));
    EXPECT_TRUE(Overlay().Object().IsWithin(*Get<IScreenManager>().CurrentOverlayRoot));
    EXPECT_TRUE(IsHighlighted(home.View->LevelButton));
    EXPECT_FALSE(EventSystem::FindTapPoint(home.View->ShopButton->Object())) << "the dim covers the rest";
    // The button is highlighted and can be clicked, yet the step stays unfinished.
    Click(home.View->LevelButton);
    EXPECT_TRUE(Finished().empty());

    Click(complete);
    EXPECT_EQ(Finished(), std::vector<std::string>{"Home_Levels"});
    // The next step follows on the same screen, and there the button itself finishes it.
    EXPECT_TRUE(IsHighlighted(home.View->PlayButton));
    EXPECT_FALSE(IsShown(complete));
    // The first button has to lose its control element once the highlight moves on to Play.
    EXPECT_FALSE(home.View->LevelButton->Object().TryGet<KandrelFTUEControlElement>());

    Click(home.View->PlayButton);
    EXPECT_EQ(Finished(), (std::vector<std::string>{"Home_Levels", "Home_Play"}));
    EXPECT_FALSE(Overlay().ThereIsFTUEActive());
    EXPECT_FALSE(Overlay().Object().IsActiveInHierarchy());
    // Nothing of the highlight may outlast the tutorial: the Canvas is gone from the button, and
    // the shop button, covered before, can be tapped again.
    EXPECT_FALSE(home.View->PlayButton->Object().TryGet<Canvas>());
    EXPECT_TRUE(EventSystem::FindTapPoint(home.View->ShopButton->Object()));

    // LaunchIntoScene would launch once more, so the scene is loaded by hand here. Opening home
    // then starts neither step again.
    Relaunch();
    app->Await(Get<SceneDirector>().LoadSingleSceneFromBuildAsync("Stage"));
    Open<KandrelHomeSimpleScreenPresenter>();
    EXPECT_EQ(Finished(), (std::vector<std::string>{"Home_Levels", "Home_Play"}));
    EXPECT_FALSE(Overlay().ThereIsFTUEActive());
}

TEST_F(TutorialTest, ConditionsDecideWhetherAStepCanStart) {
    // Each row isolates one reason for refusing a step, and the last two hold words that the
    // conditions don't know.
    SetTable(
        "KandrelFTUE",
        std::string(header) + Step("Free") + Step("Level", "", "", "", Needs("passed_level", R"({\""Level\"":3})")) +
            Step("NoLoss", "", "", "", Needs("lose_count", R"({\""Count\"":0})")) +
            Step("Rich", "", "", "",
                 Needs("enough_currency", R"({\""Condition\"":\""HighEqual\"",\""Id\"":\""Coin\"",\""Value\"":100})")) +
            Step("After", "", "", "Free") +
            Step("Typo", "", "", "",
                 Needs("enough_currency", R"({\""Condition\"":\""More\"",\""Id\"":\""Coin\"",\""Value\"":1})")) +
            Step("Unknown", "", "", "", Needs("stars", "{}")));
    Launch();
    auto able = [&](const char* step) { return System().IsFTUEActiveAble(step); };
    // Brings the balance to exactly 99 whatever the game starts with, one coin short of what Rich
    // asks for.
    app->Await(Inventory().AddCurrency(99 - Inventory().GetCurrencyValue()));

    EXPECT_TRUE(able("Free"));
    EXPECT_FALSE(able("After"));
    EXPECT_FALSE(able("Level"));
    EXPECT_TRUE(able("NoLoss"));
    EXPECT_FALSE(able("Rich"));

    // The hundredth coin meets HighEqual 100 by equality, so the bound itself counts.
    app->Await(Inventory().AddCurrency(1));
    Levels().SelectLevel(3);
    // Level asks for 3 and NoLoss for a count of 0, so selecting level 3 and losing it turns the
    // first on and the second off.
    Levels().LoseCurrentLevel();
    // Finishes Free directly in the data, without playing it. That opens After, which requires it,
    // and bars Free itself.
    Get<KandrelFTUEDataController>().CompleteStep("Free");
    EXPECT_TRUE(able("Rich"));
    EXPECT_TRUE(able("Level"));
    EXPECT_FALSE(able("NoLoss"));
    EXPECT_TRUE(able("After"));
    EXPECT_FALSE(able("Free")) << "a finished step never starts again";

    // Bad words surface when the step is asked about, as the launch with these rows went through.
    // An id without a row fails with a different exception.
    EXPECT_THROW(able("Typo"), std::out_of_range);
    EXPECT_THROW(able("Unknown"), std::out_of_range);
    EXPECT_THROW(able("Missing"), Rowvane::InvalidDataError);
}

TEST_F(TutorialTest, TheHelperComparesByTheSixWords) {
    const KandrelFTUEHelper helper;
    const std::tuple<const char*, bool, bool, bool> cases[] = {
        // word, 2 ? 3, 3 ? 3, 4 ? 3
        {"Equal", false, true, false}, {"NotEqual", true, false, true},  {"Higher", false, false, true},
        {"Lower", true, false, false}, {"HighEqual", false, true, true}, {"LowEqual", true, true, false},
    };
    for (const auto& [word, below, same, above] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(helper.CompareIntWithCondition(2, 3, word), below);
        EXPECT_EQ(helper.CompareIntWithCondition(3, 3, word), same);
        EXPECT_EQ(helper.CompareIntWithCondition(4, 3, word), above);
        // 0.5 and 0.25 have exact binary forms, so the equality words can be tested on floats
        // without rounding.
        EXPECT_EQ(helper.CompareFloatWithCondition(0.5f, 0.5f, word), same);
        EXPECT_EQ(helper.CompareFloatWithCondition(0.5f, 0.25f, word), above);
    }
    // The words are case-sensitive, and an unknown one throws instead of counting as false.
    EXPECT_THROW(helper.CompareIntWithCondition(1, 1, "equal"), std::out_of_range);
}

TEST_F(TutorialTest, ActionsFinishStepsAndTheirPredecessorsAndTiedObjectsFollow) {
    // A stands alone, B names A as its predecessor and C as its successor, and C requires B to be
    // complete.
    SetTable("KandrelFTUE", std::string(header) + Step("A") + Step("B", "C", "A") + Step("C", "", "", "B"));
    LaunchIntoScene();
    const Ref<SceneObject> badge = app->Show("Kit_Icon");
    const Ref<SceneObject> arrow = app->Show("Kit_Icon");
    // Registering hides both objects at once, whichever way they are tied. Both appear when C
    // starts; when C is finished, the badge stays and the arrow goes.
    System().RegisterEnableObjectToStepId(badge, "C");
    System().RegisterDisableObjectToStepId(arrow, "C");
    EXPECT_FALSE(badge->IsActiveSelf());
    EXPECT_FALSE(arrow->IsActiveSelf());

    Fire(FTUETriggerSignal("B"));
    EXPECT_TRUE(Overlay().ThereIsFTUEActive());
    EXPECT_FALSE(Overlay().Object().IsActiveSelf()) << "a step without a button has no overlay";
    // Neither a second trigger of B nor one for A may disturb the running step: the action on B
    // still finishes it.
    Fire(FTUETriggerSignal("B"));
    Fire(FTUETriggerSignal("A"));
    Fire(FTUEDoActionSignal("B"));

    // B takes A along, and C, which needed B, follows at once.
    EXPECT_EQ(Finished(), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_TRUE(arrow->IsActiveSelf());
    // A is already finished, so its trigger must not push C aside, and the next action can still
    // complete C.
    Fire(FTUETriggerSignal("A"));
    Fire(FTUEDoActionSignal("C"));
    EXPECT_EQ(Finished(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_FALSE(arrow->IsActiveSelf());
    EXPECT_FALSE(Overlay().ThereIsFTUEActive());
}

TEST_F(TutorialTest, TheHighlightWaitsForItsButtonAndSurvivesASceneChange) {
    // Shop may start by itself when the home screen opens. Play has neither the trigger flag nor a
    // screen, so it waits for a signal.
    SetTable("KandrelFTUE",
             std::string(header) +
                 "Shop,TRUE,,,KandrelHomeSimpleScreenPresenter,,,ShopButton,TRUE,90,Top,0|0|0,300|110\n" +
                 "Play,FALSE,,,,,,PlayButton,TRUE,90,Top,0|0|0,300|110\n");
    LaunchIntoScene();
    auto& home = Open<KandrelHomeSimpleScreenPresenter>();
    EXPECT_TRUE(IsHighlighted(home.View->ShopButton));
    EXPECT_TRUE(System().IsAnyFtueActive());

    // Leaving the scene parks the overlay with its hand in the app, and the next scene takes it in.
    app->Await(Get<SceneDirector>().LoadSingleSceneFromBuildAsync("Stage"));
    Settle();
    EXPECT_TRUE(Overlay().hand);
    EXPECT_TRUE(Overlay().Object().IsWithin(*Get<IScreenManager>().CurrentOverlayRoot));
    // Shop is finished by an action here, since the home screen isn't opened again until further
    // down.
    Fire(FTUEDoActionSignal("Shop"));

    // Play's button is not there yet: the search goes on until it is, and ends with the step.
    Fire(FTUETriggerSignal("Play"));
    app->RunFor(1);
    EXPECT_FALSE(Overlay().HighlightedButton());
    auto& again = Open<KandrelHomeSimpleScreenPresenter>();
    EXPECT_TRUE(IsHighlighted(again.View->PlayButton));
    // Play is being shown at this very moment, so this call does not tell whether a step is
    // running. The overlay's ThereIsFTUEActive does that.
    EXPECT_FALSE(System().IsAnyFtueActive()) << "no step of this screen is left to start";
    Click(again.View->PlayButton);
    EXPECT_EQ(Finished(), (std::vector<std::string>{"Shop", "Play"}));
}

} // namespace
} // namespace Kandrel

/*
 * Plays through the level bar and the lose and win screens, in their stock form and with game
 * subclasses that fill the hooks. Tests open a presenter, click the buttons of its view and
 * compare the inventory, levels, sounds, ad signals and visible ad formats. The win screen gets
 * special care because its progress animation also decides when an item becomes owned, so several
 * tests stop in the middle of it.
 */
#include "services/ads/AdSignals.h"
#include "support/StockScreenTest.h"
#include "template_screens/gameplay/EndGameScreens.h"
#include "template_screens/gameplay/KandrelGameplayScreen.h"
#include "template_screens/gameplay/KandrelLoseScreen.h"
#include "template_screens/gameplay/KandrelWinScreen.h"
#include "template_screens/home/HomeScreens.h"

namespace Kandrel {
namespace {

using enum KandrelItemData::Status;
using Platform::AdFormat;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

class GameplayScreensTest : public Testing::StockScreenTest {
protected:
    /// Binds the win screen to `model`, and stops in that very frame.
    KandrelWinScreenView& StartWin(const KandrelWinScreenModel& model) {
        // Fetching the presenter does not open it. The sprite is loaded beforehand so that binding
        // does not have to wait for it, and OpenView is not awaited, which leaves the animation at
        // its start.
        const auto win = app->Await(Get<IScreenManager>().GetScreen<KandrelWinScreenPresenter>());
        app->Await(Get<IGameAssets>().LoadAssetAsync<Sprite>("ShirtFull_SailorDress_Sprite"));
        win->OpenView(model);
        return *win->View;
    }
    void LaunchWithAllAds() {
        // The banner is requested explicitly and given two seconds to come up, so that it is
        // already there when a test opens its screen.
        settings.remoteValues = R"({"enable_aoa_ad": "false"})";
        Launch();
        Get<KandrelAdServiceWrapper>().ShowBannerAd();
        app->RunFor(2);
    }
    // A format without a card counts as not shown.
    static bool IsUp(AdFormat format) {
        const auto card = Testing::StandIns::Card(format);
        return card && card->IsActiveInHierarchy();
    }
    static auto At(const char* placement) { return Field(&BaseAdsSignal::Placement, placement); }
};

// Fills the two hooks with level actions, so that a click can be checked by its effect on the
// level data.
class GamesBar final : public KandrelGameplayScreenPresenter {
public:
    using KandrelGameplayScreenPresenter::KandrelGameplayScreenPresenter;

private:
    void OnClickReplay() override { levels.LoseCurrentLevel(); }
    void OnClickSkip() override { levels.SkipCurrentLevel(); }

    DESCRIBE(GamesBar, (KandrelGameplayScreenPresenter))
    ATTRIBUTES(GamesBar, ScreenInfoAttribute("KandrelGameplayScreen"))
};

TEST_F(GameplayScreensTest, TheBarReachesAGamesHooksAndLeavesTheLevelWithinReach) {
    Launch();
    auto& bar = *Open<GamesBar>().View;

    Click(bar.btnReplay);
    Click(bar.btnSkip);

    // The loss is counted for level 1 and does not change the level; the skip then moves on to
    // level 2.
    EXPECT_EQ(Levels().GetLevelData(1).LoseCount, 1);
    EXPECT_EQ(Levels().CurrentLevel(), 2);
    // The middle of the screen is free of UI, so touches there get through to the level.
    EXPECT_FALSE(EventSystem::IsOverUi({360, 640}));
}

TEST_F(GameplayScreensTest, AViewMayLeaveOutItsButtons) {
    // The three views are replaced by bare ones, in which the optional references stay unset. Only
    // the level text is supplied.
    settings.files["KandrelGameplayScreen.yaml"] =
        "{extends: BaseScreen, KandrelGameplayScreen: {levelText: Text}, children: {Text: {extends: Kit_Label}}}";
    settings.files["KandrelLoseScreenView.yaml"] = "{extends: BaseScreen, KandrelLoseScreenView: {}}";
    settings.files["KandrelWinScreenView.yaml"] = "{extends: BaseScreen, KandrelWinScreenView: {}}";
    Launch();

    EXPECT_EQ(Open<KandrelGameplayScreenPresenter>().View->LevelText()->text, "Level 1");
    Open<KandrelLoseScreenPresenter>();
    Open<KandrelWinScreenPresenter>(KandrelWinScreenModel{"SailorDress", 0, 1, 3});
    // Progress up to 1 hands the item over even though there is no widget to show it.
    EXPECT_EQ(StatusOf("SailorDress"), Owned);
}

TEST_F(GameplayScreensTest, TheLoseScreenCountsCoinsAndLeadsHome) {
    Launch();
    Inventory().AddCurrency(70);
    auto& lose = *Open<KandrelLoseScreenPresenter>().View;

    EXPECT_EQ(lose.CurrencyView->currencyValueText->text, "70");
    EXPECT_THAT(app->machine.audio.Names(), Contains("lose"));
    EXPECT_TRUE(lose.SkipButton->interactable);
    Click(lose.HomeButton);
    EXPECT_TRUE(Current<KandrelHomeSimpleScreenPresenter>());
}

TEST_F(GameplayScreensTest, AWinShowsItsProgressStarsAndCoins) {
    Launch();
    Inventory().AddCurrency(70);
    // The progress runs from 0.25 to 0.75, and two stars are earned.
    auto& win = StartWin({"SailorDress", 0.25f, 0.75f, 2});
    EXPECT_EQ(StatusOf("SailorDress"), InProgress);
    EXPECT_EQ(win.txtItemUnlockProgress->text, "25%");
    EXPECT_FALSE(Current<KandrelWinScreenPresenter>()) << "it waits for the stars";

    // The progress takes half a second, so at 0.25 seconds the slider is halfway between 0.25 and
    // 0.75, at 0.5.
    app->RunFor(0.25);
    EXPECT_NEAR(win.sliderItemUnlockProgress->value, 0.5, 0.02);
    app->RunFor(1);
    EXPECT_EQ(win.TxtItemUnlockProgress()->text, "75%");
    EXPECT_FLOAT_EQ(win.imgItemUnlockProgress->fillAmount, 0.75f);
    EXPECT_EQ(win.imgItemUnlockProgressBackground->sprite->address, "ShirtFull_SailorDress_Sprite");
    // Index 1 is the second star, the last one that a rate of 2 lights.
    EXPECT_TRUE(win.starRateView->StarOnList[1]->IsActiveSelf());
    EXPECT_FALSE(win.starRateView->StarOnList[2]->IsActiveSelf());
    EXPECT_EQ(win.currencyView->currencyValueText->text, "70");
    EXPECT_THAT(app->machine.audio.Names(), Contains("victory"));
}

TEST_F(GameplayScreensTest, FullProgressHandsTheItemOverForGood) {
    Launch();
    StartWin({"SailorDress", 0.5f, 1, 3});
    // At 0.4 seconds the progress has not reached its end and the item is not owned yet; at 0.6 it
    // has.
    app->RunFor(0.4);
    EXPECT_NE(StatusOf("SailorDress"), Owned);
    app->RunFor(0.2);
    EXPECT_EQ(StatusOf("SailorDress"), Owned);

    // A later win that brings the same item only to one half must not lower it from owned to in
    // progress.
    StartWin({"SailorDress", 0, 0.5f, 3});
    Settle();
    EXPECT_EQ(StatusOf("SailorDress"), Owned);
}

TEST_F(GameplayScreensTest, LeavingTheSceneDuringTheProgressKeepsTheItem) {
    Launch();
    StartWin({"SailorDress", 0.5f, 1, 3});
    // Leaves before the half second of progress is over. The item must be granted all the same, or
    // the player would lose it with the scene.
    app->RunFor(0.3);

    app->Await(Get<SceneDirector>().LoadSingleSceneAsync("CanvasScene"));

    EXPECT_EQ(StatusOf("SailorDress"), Owned);
}

TEST_F(GameplayScreensTest, TheWinScreenShowsItsAdAndEveryWayOutLeadsHomeAndStopsTheGlow) {
    Launch();
    // Recording starts before the ad, so that its signal is caught.
    const auto& watched = Record<RewardedAdCompletedSignal>();
    const KandrelWinScreenModel model{"SailorDress", 0, 0.5f, 1};
    auto& win = *Open<KandrelWinScreenPresenter>(model).View;
    Click(win.btnAds);
    app->sdk->WatchRewardedAd();
    EXPECT_THAT(watched, ElementsAre(At("x2_reward")));
    // The stock screen only reports the ad; it pays no coins by itself.
    EXPECT_EQ(Inventory().GetCurrencyValue(), 0);

    // A reference and not a copy, so each read of glow.z gives the present angle. The same view
    // serves every opening in the loop, which keeps the buttons valid too.
    const Vector3& glow = win.imgLightGlow->Object().localRotation;
    for (const Ref<Button>& way : {win.btnHome, win.btnReplay, win.btnNext}) {
        const float before = glow.z;
        Open<KandrelWinScreenPresenter>(model);
        EXPECT_NE(glow.z, before);
        Click(way);
        EXPECT_TRUE(Current<KandrelHomeSimpleScreenPresenter>());
        // The angle is taken right after leaving and must be the same once the app has settled; a
        // glow still turning behind the home screen would change it.
        const float stopped = glow.z;
        Settle();
        EXPECT_EQ(glow.z, stopped);
    }
}

// Counts the hook for the next button, which both alternative screens share. Their reward hooks
// have different names, so each subclass below overrides its own and raises the common counter.
template <class Screen>
class Counting : public Screen {
public:
    using Screen::Screen;

    int nexts = 0;
    int rewards = 0;

private:
    void OnClickNext() override { ++nexts; }

    DESCRIBE(Counting, (Screen))
};

class GamesLose final : public Counting<KandrelLoseOp2Presenter> {
public:
    using Counting::Counting;

private:
    void AfterWatchAd() override { ++rewards; }

    DESCRIBE(GamesLose, (Counting))
    ATTRIBUTES(GamesLose, ScreenInfoAttribute("KandrelLoseOP2Screen"))
};

class GamesWin final : public Counting<KanDrelWinOp2ScreenPresenter> {
public:
    using Counting::Counting;

private:
    void AfterWatchAdsX2Reward() override { ++rewards; }

    DESCRIBE(GamesWin, (Counting))
    ATTRIBUTES(GamesWin, ScreenInfoAttribute("KandrelWinOP2Screen"))
};

TEST_F(GameplayScreensTest, TheAlternativeLoseScreenShowsTheRectangleBesideTheBanner) {
    LaunchWithAllAds();
    const auto& watched = Record<RewardedAdCompletedSignal>();
    auto& lose = Open<GamesLose>();
    EXPECT_TRUE(IsUp(AdFormat::MediumRectangle));
    // This screen leaves the banner up, so both formats are visible together.
    EXPECT_TRUE(IsUp(AdFormat::Banner));

    Click(lose.View->btnContinue);
    app->sdk->WatchRewardedAd();
    Click(lose.View->btnNext);
    EXPECT_THAT(watched, ElementsAre(At("Lose_Continue")));
    // The finished ad raises only the reward count, and the next button only its own.
    EXPECT_EQ(lose.rewards, 1);
    EXPECT_EQ(lose.nexts, 1);

    app->Await(lose.CloseViewAsync());
    // Closing the screen must take the rectangle away with it.
    EXPECT_FALSE(IsUp(AdFormat::MediumRectangle));
}

TEST_F(GameplayScreensTest, TheAlternativeWinScreenShowsTheRectangleInPlaceOfTheBanner) {
    LaunchWithAllAds();
    const auto& watched = Record<RewardedAdCompletedSignal>();
    auto& win = Open<GamesWin>();
    EXPECT_TRUE(IsUp(AdFormat::MediumRectangle));
    // Here the rectangle replaces the banner, which was up before the screen opened.
    EXPECT_FALSE(IsUp(AdFormat::Banner));

    Click(win.View->btnX2Reward);
    app->sdk->WatchRewardedAd();
    EXPECT_THAT(watched, ElementsAre(At("x2Reward")));
    EXPECT_EQ(win.rewards, 1);

    // Closing has to undo the exchange: the rectangle goes and the banner returns. The app is left
    // to settle before both are checked.
    app->Await(win.CloseViewAsync());
    Settle();
    EXPECT_FALSE(IsUp(AdFormat::MediumRectangle));
    EXPECT_TRUE(IsUp(AdFormat::Banner));
}

} // namespace
} // namespace Kandrel

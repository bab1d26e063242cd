/*
 * Drives the screens and popups through taps, drags and signals, and checks what they show, what
 * they pay and when their buttons accept a touch. Tests start from the app's own first screen or
 * call Open, which puts a chosen screen in its place and returns its view. CanTap then tells
 * whether a touch could reach a button at that moment. Animations and ads take game time, so
 * checks follow a run long enough for them to settle, or come deliberately early to catch a button
 * while it is locked.
 */
#include <gmock/gmock.h>

#include "game/screens/ChoiceScreens.h"
#include "game/screens/DressUpScreens.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/PlainScreens.h"
#include "game/screens/Popups.h"
#include "game/screens/WinScreen.h"
#include "game/states/LevelStates.h"
#include "game/states/OpeningStates.h"
#include "platform/sdk/local/PlaceholderCard.h"
#include "services/ads/AdServicesConfig.h"
#include "support/GameApp.h"

namespace Quillaro {
namespace {

using testing::ElementsAre;
using Testing::GameApp;

/// Opens a screen over the empty room.
template <class Presenter>
auto& Open(GameApp& game) {
    // Waits until the app has shown a screen of its own, so that its start-up cannot open one over
    // the screen asked for here.
    game.WaitFor("the first screen", [&] { return static_cast<bool>(game.Screen<IScreenPresenter>()); });
    auto& view = *game.Await(game.Get<ScreenHandler>().OpenScreen<Presenter>())->View;
    game.Step();
    return view;
}

// Asks for a point at which a tap would reach the button, so it looks at what a finger can do and
// not just at the interactable flag.
bool CanTap(const Ref<Button>& button) {
    return EventSystem::FindTapPoint(button->Object()).has_value();
}

std::size_t CountAdCards() {
    return World::Current().FindAll<Platform::PlaceholderCard>().size();
}

TEST(GameScreensTest, TheCarouselFollowsArrowsAndSwipesAndStopsAtItsEnds) {
    GameApp game;
    const auto& view = game.WaitForScreen<ChooseDiaryScreenPresenter>();
    // Lets the slide finish, then checks the whole carousel. Covers are 700 apart: index 0 puts
    // the row at x = 700, index 1 at 0 and index 2 at -700. The arrow that would lead past an end
    // cannot be tapped, and the covers at the sides are shrunk to 0.7 and not interactable.
    const auto expectShown = [&](std::size_t index) {
        game.RunFor(0.4);
        EXPECT_FLOAT_EQ(view.DiaryObj->localPosition.x, 700 - 700.f * index);
        EXPECT_EQ(CanTap(view.BtnLeft), index > 0);
        EXPECT_EQ(CanTap(view.BtnRight), index < 2);
        for (std::size_t i = 0; i < 3; ++i) {
            const Ref<Button> button = view.ListBtnDiary[i].btnDoll;
            EXPECT_EQ(button->interactable, i == index);
            EXPECT_FLOAT_EQ(button->Object().localScale.x, i == index ? 1 : 0.7f);
        }
    };
    expectShown(1);
    EXPECT_EQ(view.TxtName.at(2)->text, "< Diary >");
    game.Click(view.BtnRight);
    expectShown(2);
    // Two clicks with no pause checked between them must count as two steps, from 2 down to 0.
    game.Click(view.BtnLeft);
    game.Click(view.BtnLeft);
    expectShown(0);

    // These begin and end on a cover, which must not count as pressing it.
    game.Drag({250, 600}, {450, 600});
    // A drag to the right asks for the cover before this one. At index 0 there is none, so the row
    // springs back or stays.
    expectShown(0);
    game.Drag({450, 600}, {250, 600});
    expectShown(1);
    // Still in the opening state, so neither drag has chosen a diary.
    EXPECT_TRUE(game.IsIn<FirstTimeOpenGameState>());
}

TEST(GameScreensTest, DoneNeedsTwoItemsAndStartNeedsTheCream) {
    GameApp game;
    game.StartLevel();
    const auto& view = game.WaitForScreen<DressUpScreenPresenter>();
    EXPECT_EQ(view.TxtLevelTitle->text, "Picnic in the Park");
    // Each EndDragSignal stands for one item put on, and Done appears with the second.
    game.Fire<EndDragSignal>();
    EXPECT_FALSE(CanTap(view.BtnDone));
    game.Fire<EndDragSignal>();
    EXPECT_TRUE(CanTap(view.BtnDone));
    // Switching the buttons off and on does not bring Done back by itself. It takes one more
    // finished drag, fired below.
    game.Fire(ConfigButtonStatus{false});
    game.Fire(ConfigButtonStatus{true});
    EXPECT_FALSE(CanTap(view.BtnDone));
    game.Fire<EndDragSignal>();

    // The point is taken once, before the first tap, so that the second tap can land on the same
    // spot even if the button has gone by then. The 50 coins below show that the pair was paid as
    // one.
    const Vector2 done = EventSystem::FindTapPoint(view.BtnDone->Object()).value();
    game.Tap(done);
    game.Tap(done);
    game.RunFor(3);
    EXPECT_TRUE(game.IsIn<MakeUpState>());
    EXPECT_EQ(game.Coins(), 50);
    EXPECT_FALSE(CanTap(view.BtnStartGame));

    // Start appears with this signal. Unlike Done, it returns after the buttons are switched off
    // and on again.
    game.Fire<CanStartGameSignal>();
    game.Fire(ConfigButtonStatus{false});
    EXPECT_FALSE(CanTap(view.BtnStartGame));
    game.Fire(ConfigButtonStatus{true});
    game.Click(view.BtnStartGame);
    EXPECT_TRUE(game.IsIn<GamePlayState>());
}

TEST(GameScreensTest, EveryWinPaysAndTheBonusIsPaidOnceForAnAdThatWasWatched) {
    GameApp game;
    const auto& view = Open<WinScreenPresenter>(game);
    // Time for the win's 100 coins to be paid and counted up.
    game.RunFor(3);
    EXPECT_EQ(game.Coins(), 100);

    game.Click(view.BtnClaim);
    game.WaitFor("the ad", Platform::PlaceholderCard::IsScreenTaken);
    // Closing the card early counts as not watched: the coins stay at 100, and the claim button
    // can be used again.
    game.Click(World::Current().FindAll<Platform::PlaceholderCard>().at(0)->close);
    game.RunFor(3);
    EXPECT_EQ(game.Coins(), 100);

    game.Click(view.BtnClaim);
    game.WatchAd();
    game.RunFor(4);
    // The bonus is 300 on top of the 100 for the win. The label must have caught up with the
    // stored amount as well.
    EXPECT_EQ(game.Coins(), 400);
    EXPECT_EQ(view.CurrencyView->currencyValueText->text, "400");
    EXPECT_FALSE(CanTap(view.BtnClaim));

    // Opening the screen again stands for another win: 400 + 100 = 500, and the bonus can be
    // claimed anew.
    Open<WinScreenPresenter>(game);
    game.RunFor(3);
    EXPECT_EQ(game.Coins(), 500);
    EXPECT_TRUE(CanTap(view.BtnClaim));
}

TEST(GameScreensTest, HomeAsksTheDiaryForOneThingAtATimeAndOnlyAfterTheAd) {
    // The other kinds of ad are turned off so that none of their cards can cover the buttons or be
    // taken for the interstitial.
    GameApp game({.remoteValues = {{{"enable_aoa_ad", "false"}, {"enable_banner_ad", "false"}}}});
    const auto& view = Open<HomeScreenPresenter>(game);
    // Page turns and starts go into one list, a start as 0, so the list shows their order and any
    // request too many.
    std::vector<int> requests;
    Owner listener;
    game.Get<SignalBus>().Subscribe<UpdateDataDiaryStory>(
        listener, [&](const UpdateDataDiaryStory& turn) { requests.push_back(turn.AddNumber); });
    game.Get<SignalBus>().Subscribe<StartGameSignal>(listener, [&] { requests.push_back(0); });

    AdServicesConfig& ads = game.Get<AdServicesConfig>();
    ads.EnableInterstitialAd = false;
    // Without an ad the request goes out at once. Turning and starting then stay locked until the
    // diary reports that it is done, while the settings remain within reach.
    for (const Ref<Button>& button : {view.BtnPrev, view.BtnNext}) {
        game.Click(button);
        EXPECT_FALSE(CanTap(view.BtnPrev) || CanTap(view.BtnNext) || CanTap(view.BtnStart));
        EXPECT_TRUE(CanTap(view.BtnSetting));
        game.Fire<InitDiaryStoryComplete>();
    }

    ads.EnableInterstitialAd = true;
    // With level, interval and first delay at zero, an interstitial is due on the next click.
    ads.InterstitialAdStartLevel = ads.InterstitialAdInterval = ads.DelayFirstInterstitialAdInterval = 0;
    game.RunFor(1);
    game.Click(view.BtnStart);
    // The ad is showing, and the start has not been passed on yet.
    EXPECT_THAT(requests, ElementsAre(-1, 1));
    game.WatchAd();
    game.RunFor(0.5);
    EXPECT_THAT(requests, ElementsAre(-1, 1, 0));

    // The diary reports the turn to its newest page while the camera is yet to move in.
    ads.EnableInterstitialAd = false;
    // After a start the diary's report must not unlock the buttons. Ads are off here, so a click
    // that got through would add its request immediately.
    game.Fire<InitDiaryStoryComplete>();
    game.Click(view.BtnStart);
    game.Click(view.BtnPrev);
    EXPECT_THAT(requests, ElementsAre(-1, 1, 0));
}

TEST(GameScreensTest, TheMusicRestartsOnlyWhenItsThemeChanges) {
    GameApp game;
    // Runs long enough for a change of music to take place, then keeps the names that begin with
    // BGM_, since other sounds would upset the comparison.
    const auto themes = [&] {
        game.RunFor(1.5);
        std::vector<std::string> names = game.machine.audio.Names();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("BGM_"); });
        return names;
    };
    EXPECT_THAT(themes(), ElementsAre("BGM_Ingame"));
    // The play screen shares the theme that is already on, and the second home screen repeats the
    // first one's. A restart would put a name in the list twice.
    Open<PlayScreenPresenter>(game);
    Open<HomeScreenPresenter>(game);
    Open<HomeScreenPresenter>(game);
    EXPECT_THAT(themes(), ElementsAre("BGM_Ingame", "BGM_Home"));
}

TEST(GameScreensTest, APopupTakesInputOnlyOnceItHasPoppedIn) {
    GameApp game;
    const auto& screen = Open<PlayScreenPresenter>(game);
    const auto& settings = game.Get<KandrelSettingDataController>();
    game.Click(screen.BtnSetting);
    const auto& popup = game.WaitForScreen<SettingPopupPresenter>();
    // Neither the switch nor the backdrop takes a touch while it pops in, whichever frame the view is shown in.
    const Vector2 sound = RectTransform::Of(popup.BtnSound->Object()).ScreenRect().Center();
    int taps = 0;
    // Tapping is what moves time forward in this loop, so the alpha reaches 1 and the loop ends.
    // Each round tries a moment of the pop-in at which the touch must have no effect.
    for (; popup.contentCanvasGroup->alpha < 1; ++taps) {
        EXPECT_FALSE(popup.TakesInput());
        EXPECT_FALSE(CanTap(popup.BtnSound->Button()));
        game.Tap(sound);
    }
    // Guards against a loop that ends too soon and would prove nothing.
    EXPECT_GT(taps, 3);
    EXPECT_TRUE(settings.IsSoundOn());
    EXPECT_TRUE(game.Screen<SettingPopupPresenter>()) << "a touch on it counted as one outside";
    EXPECT_TRUE(popup.TakesInput());
    EXPECT_TRUE(CanTap(popup.BtnSound->Button()));

    game.Click(popup.BtnClose);
    EXPECT_FALSE(popup.TakesInput()) << "while it pops out";
    EXPECT_FALSE(CanTap(popup.BtnClose));
    game.WaitForScreen<PlayScreenPresenter>();
    EXPECT_FALSE(popup.TakesInput());

    // Closed by a screen that replaces it while it pops in, it takes none when its pop-in would have ended.
    game.Click(screen.BtnSetting);
    game.RunFor(0.1);
    Open<NothingScreenPresenter>(game);
    // A second is well beyond the pop-in, which is complete after 0.5 in the settings test. An
    // end-of-animation step that still ran would switch the input back on here.
    game.RunFor(1);
    EXPECT_FALSE(popup.TakesInput());
}

TEST(GameScreensTest, SettingsFlipTheSwitchesAndCloseInEveryWay) {
    GameApp game;
    const auto& screen = Open<PlayScreenPresenter>(game);
    const auto& settings = game.Get<KandrelSettingDataController>();
    game.Click(screen.BtnSetting);
    const auto& popup = game.WaitForScreen<SettingPopupPresenter>();
    game.Click(popup.BtnSound->Button());
    EXPECT_FALSE(settings.IsSoundOn());
    EXPECT_TRUE(popup.BtnSound->offObj->IsActiveSelf() && !popup.BtnSound->onObj->IsActiveSelf());
    EXPECT_TRUE(popup.BtnMusic->onObj->IsActiveSelf());
    // Music goes off while sound comes back on, which shows that the two switches do not move
    // together.
    game.Click(popup.BtnMusic->Button());
    game.Click(popup.BtnSound->Button());
    EXPECT_TRUE(settings.IsSoundOn());
    EXPECT_FALSE(settings.IsMusicOn());

    // Still popping in.
    game.Click(popup.BtnClose);
    EXPECT_FALSE(CanTap(popup.BtnClose));
    game.WaitForScreen<PlayScreenPresenter>();

    // The view is reused when the popup opens again, so the reference from the first time still
    // serves. It must show music as off from the stored setting.
    game.Click(screen.BtnSetting);
    game.RunFor(0.5);
    EXPECT_TRUE(popup.BtnMusic->offObj->IsActiveSelf());
    EXPECT_EQ(popup.contentCanvasGroup->alpha, 1);
    // This point lies outside the popup's content, and a touch there closes it.
    game.Tap({20, 300});
    game.WaitForScreen<PlayScreenPresenter>();

    game.Click(screen.BtnSetting);
    game.RunFor(0.1);
    // Another screen takes over while the popup is still appearing, which must leave its close
    // button dead.
    Open<NothingScreenPresenter>(game);
    EXPECT_FALSE(CanTap(popup.BtnClose));
}

TEST(GameScreensTest, APopupHasAnAdBelowItOnlyInPortrait) {
    for (const bool landscape : {false, true}) {
        GameApp game(
            {.remoteValues = {{{"enable_aoa_ad", "false"}, {"enable_banner_ad", "false"}}}, .landscape = landscape});
        // Gives the app time to get its ads ready before the popup asks for one.
        game.RunFor(2);
        game.Click(game.WaitForScreen<ChooseDiaryScreenPresenter>().BtnSetting);
        const auto& popup = game.WaitForScreen<SettingPopupPresenter>();
        game.RunFor(1);
        // Banner and app-open ads are off, so a card counted here belongs to the popup. It must
        // not cover the switches and must go when the popup closes.
        EXPECT_EQ(CountAdCards(), landscape ? 0u : 1u);
        EXPECT_TRUE(CanTap(popup.BtnMusic->Button()));
        game.Click(popup.BtnClose);
        game.RunFor(1);
        EXPECT_EQ(CountAdCards(), 0u);
    }
}

TEST(GameScreensTest, EveryButtonIsLargeAndClearOfTheEdgesAndTheBannerOnEveryShapeOfScreen) {
    GameApp game;
    game.WaitForScreen<ChooseDiaryScreenPresenter>();
    const Ref<SceneObject> root = game.Get<IScreenManager>().CurrentRootScreen;
    for (const char* address : {"ChooseDiaryScreenView", "ChooseBoyDollScreenView", "CutDollScreenView",
                                "DressUpScreenView", "DressUpBoyScreenView", "PlayScreenView", "NothingScreenView",
                                "WinScreenView", "HomeScreenView", "SettingPopupView", "NoInternetPopupView"}) {
        // The view is created straight from its address, without a presenter, so this checks the
        // layout as it is stored.
        const Ref<SceneObject> view = game.Instantiate(address, root);
        // Three portrait shapes: 9:16, the much taller 3:7 and the wider 3:4. A step after the
        // resize lets the layout follow.
        for (const PixelSize size : {PixelSize{720, 1280}, {720, 1680}, {960, 1280}}) {
            game.machine.window.size = size;
            game.Step();
            // Keeps 8 percent of the height free for the banner, which is 102.4 pixels of 1280 and
            // 134.4 of 1680.
            const Rect free{{0, size.y * 0.08f}, size};
            for (const Ref<Button>& button : view->GetAllInChildren<Button>()) {
                // Buttons shrunk below full size, such as the side covers of the carousel, are not
                // held to these limits.
                if (button->Object().localScale.x < 1)
                    continue;
                const Rect box = RectTransform::Of(button->Object()).ScreenRect();
                EXPECT_TRUE(free.Contains(box.min) && free.Contains(box.max)) << button->DebugName();
                EXPECT_GE(std::min(box.Size().x, box.Size().y), 87.9f) << button->DebugName();
            }
        }
        view->DestroyImmediate();
    }
}

} // namespace
} // namespace Quillaro

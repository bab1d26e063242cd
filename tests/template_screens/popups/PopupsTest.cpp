/*
 * Opens the settings, rating, connection, item unlock and suggestion popups and works them by
 * clicks, taps and simulated time. The tests check what each popup shows and what it leaves
 * behind: stored settings, opened pages, owned items or recorded ad signals. Launch comes first in
 * each test, and after Relaunch the presenters and controllers are fetched anew. Several tests go
 * on using a view reference after closing and reopening its popup, which relies on the popup
 * coming back with the same view.
 */
#include "engine/ui/RectTransform.h"
#include "services/ads/AdSignals.h"
#include "support/StockScreenTest.h"
#include "template_screens/home/HomeScreens.h"
#include "template_screens/popups/KandrelConnectErrorPopup.h"
#include "template_screens/popups/KandrelItemUnlockPopup.h"
#include "template_screens/popups/KandrelRateGameScreen.h"
#include "template_screens/popups/KandrelSettingPopup.h"
#include "template_screens/popups/KandrelSuggestPopup.h"

namespace Kandrel {
namespace {

using enum KandrelItemData::Status;
using testing::ElementsAre;
using testing::Field;

using Testing::GamesHome;

// Counts the calls of the claim hook that the base presenter leaves to its subclasses. The
// attribute names the view to open, so the popup looks the same as the plain one.
class GamesSuggestion final : public KandrelSuggestPopupPresenter {
public:
    using KandrelSuggestPopupPresenter::KandrelSuggestPopupPresenter;

    int claims = 0;

private:
    void OnClaimSuccess() override { ++claims; }

    DESCRIBE(GamesSuggestion, (KandrelSuggestPopupPresenter))
    ATTRIBUTES(GamesSuggestion, PopupInfoAttribute("KandrelSuggestPopupView"))
};

class PopupsTest : public Testing::StockScreenTest {
protected:
    static constexpr const char* storePage = "https://play.google.com/store/apps/details?id=org.quillaro.game";

    GamesHome& OpenHome() { return Open<GamesHome>(); }
    // Goes by the presenter's status, so a reference taken while the popup was open can still be
    // asked after it has closed.
    bool IsOpen(const IScreenPresenter& popup) { return popup.GetScreenStatus() == ScreenStatus::Opened; }
    std::vector<std::string>& OpenedUrls() { return app->machine.system.openedUrls; }
    // Counts from the start of the sound log, so a test has to compare two readings.
    int ClickSounds() { return static_cast<int>(std::ranges::count(app->machine.audio.Names(), "click_button")); }
    void SetOnline(bool online) {
        app->machine.system.SetNetworkReachable(online);
        // The connectivity poll has to notice.
        app->RunFor(2.5);
    }
    // Matches on the field of the base signal, so one matcher serves both the called and the
    // completed ad signal.
    static auto At(const char* placement) { return Field(&BaseAdsSignal::Placement, placement); }
};

TEST_F(PopupsTest, TheSettingsButtonOpensSwitchesThatFlipTheStoredSettings) {
    Launch();
    auto& home = OpenHome();
    Click(home.View->SettingButtonView);
    const auto popup = Current<KandrelSettingPopupPresenter>();
    ASSERT_TRUE(popup);
    const KandrelSettingPopupView& view = *popup->View;
    // Reads the switches afresh at each call, in the order sound, music, vibration.
    const auto looks = [&] {
        return std::vector{view.SoundButton->IsOn(), view.MusicButton->IsOn(), view.VibrationButton->IsOn()};
    };
    auto& settings = Get<KandrelSettingDataController>();
    EXPECT_THAT(looks(), ElementsAre(true, true, true));
    // Read after the popup has opened, so a sound from the settings button itself doesn't count
    // against the switches.
    const int sounds = ClickSounds();

    Click(view.SoundButton);
    EXPECT_FALSE(settings.IsSoundOn());
    EXPECT_THAT(looks(), ElementsAre(false, true, true));
    Click(view.VibrationButton);
    EXPECT_FALSE(settings.IsVibrationOn());
    // Two clicks bring music back to on, which shows that the switch toggles and does not merely
    // turn off. Music is then also the one setting expected to be on after the relaunch.
    Click(view.MusicButton);
    Click(view.MusicButton);
    EXPECT_TRUE(settings.IsMusicOn());
    EXPECT_THAT(looks(), ElementsAre(false, true, false));
    // The switches are left out of the template's button tracking.
    EXPECT_EQ(ClickSounds(), sounds);

    Relaunch();
    EXPECT_FALSE(Get<KandrelSettingDataController>().IsSoundOn());
    EXPECT_TRUE(Get<KandrelSettingDataController>().IsMusicOn());
    EXPECT_FALSE(Get<KandrelSettingDataController>().IsVibrationOn());
    const auto& reopened = *Open<KandrelSettingPopupPresenter>().View;
    EXPECT_FALSE(reopened.SoundButton->IsOn());
    EXPECT_FALSE(reopened.VibrationButton->IsOn());
}

TEST_F(PopupsTest, ATapOutsideClosesAllButTheConnectionPopupAndNoTouchGoesThrough) {
    Launch();
    SetOnline(false);
    auto& home = OpenHome();
    // The point lies beside the popups and on top of a home button, so a touch that slipped
    // through would show up in home.clicks. It is worked out while no popup is open.
    const Vector2 levelButton = RectTransform::Of(home.View->LevelButton->Object()).ScreenRect().Center();
    const auto tapBeside = [&](IScreenPresenter& popup, bool closes) {
        SCOPED_TRACE(popup.Type().name);
        // A failed ASSERT leaves just this lambda, so the popups after it are still tried.
        ASSERT_TRUE(IsOpen(popup));
        app->Tap(levelButton);
        Settle();
        EXPECT_EQ(IsOpen(popup), !closes);
        EXPECT_EQ(home.clicks, "");
    };
    tapBeside(Open<KandrelSettingPopupPresenter>(), true);
    tapBeside(Open<KandrelRateGameScreenPresenter>(), true);
    tapBeside(Open<KandrelItemUnlockPopupPresenter>(KandrelItemUnlockPopupModel("SailorDress")), true);
    tapBeside(Open<KandrelSuggestPopupPresenter>(KandrelSuggestPopupModel{"Bow", "Icon_Gift", "Bow"}), true);
    tapBeside(Open<KandrelConnectErrorPresenter>(), false);

    // The counter-check: once the last popup is gone, the same tap reaches the level button.
    // Without it, an empty click log could simply mean that the point was wrong.
    Current<KandrelConnectErrorPresenter>()->CloseView();
    Settle();
    app->Tap(levelButton);
    EXPECT_EQ(home.clicks, "level ");
}

TEST_F(PopupsTest, AllStarsAndYesOpenTheStorePage) {
    Launch();
    auto& rate = Open<KandrelRateGameScreenPresenter>();
    const KandrelRateGameScreenView& view = *rate.View;
    ASSERT_EQ(view.StarButtons.size(), 5);
    // Indices count from 0: three stars are picked first, then all five, and the later choice is
    // the one that counts.
    Click(view.StarButtons[2]);
    Click(view.StarButtons[4]);
    Click(view.YesButton);

    EXPECT_THAT(OpenedUrls(), ElementsAre(storePage));
    EXPECT_FALSE(IsOpen(rate));
}

TEST_F(PopupsTest, FewerStarsOnlyCloseAndTheChoiceLastsOneOpening) {
    Launch();
    auto& rate = Open<KandrelRateGameScreenPresenter>();
    const KandrelRateGameScreenView& view = *rate.View;
    // A star's scale tells whether it is filled: 0 for empty, 1 for chosen.
    const auto scales = [&] {
        std::vector<float> all;
        for (const Ref<Image>& star : view.StarImages)
            all.push_back(star->Object().localScale.x);
        return all;
    };
    EXPECT_THAT(scales(), ElementsAre(0, 0, 0, 0, 0));
    Click(view.StarButtons[4]);
    EXPECT_THAT(scales(), ElementsAre(1, 1, 1, 1, 1));
    // Picking the third star after the fifth has to empty the last two again, not just fill the
    // first three.
    Click(view.StarButtons[2]);
    EXPECT_THAT(scales(), ElementsAre(1, 1, 1, 0, 0));
    // Yes keeps pulsing.
    EXPECT_NE(view.YesButton->Object().localScale.x, 1);

    Click(view.YesButton);
    EXPECT_FALSE(IsOpen(rate));
    Open<KandrelRateGameScreenPresenter>();
    EXPECT_THAT(scales(), ElementsAre(0, 0, 0, 0, 0));
    // Yes is pressed here with no star chosen, as the reopened popup has dropped the earlier
    // choice.
    Click(view.YesButton);
    Open<KandrelRateGameScreenPresenter>();
    // Five stars alone open nothing: Later closes the popup without the page. The empty list below
    // covers the three closings of this test together.
    Click(view.StarButtons[4]);
    Click(view.LaterButton);

    EXPECT_FALSE(IsOpen(rate));
    EXPECT_THAT(OpenedUrls(), ElementsAre());
}

TEST_F(PopupsTest, ReconnectWaitsForTheFirstProbeAndGivesUpAfterFiveSeconds) {
    Launch();
    SetOnline(false);
    auto& popup = Open<KandrelConnectErrorPresenter>();
    const KandrelConnectErrorPopupView& view = *popup.View;
    // Gathers the three things that tell the states apart, so that each state can be compared as a
    // whole.
    const auto content = [&] {
        return std::vector<std::string>{view.Message->text, view.ButtonText->text,
                                        IsShown(view.ConnectingImage) ? "connecting" : "error"};
    };
    const std::vector<std::string> error{"Your connection has been lost!\nCheck your internet connection and try again",
                                         "Reconnect", "error"};
    EXPECT_EQ(content(), error);

    Click(view.Reconnect);
    EXPECT_THAT(content(), ElementsAre("Trying to reconnect...\nPlease wait...", "Reconnecting", "connecting"));
    EXPECT_FALSE(view.Reconnect->interactable);
    // Brackets the moment of giving up: the button is still blocked 4.3 seconds after Click
    // returns and free again by 4.7.
    app->RunFor(4.3);
    EXPECT_FALSE(view.Reconnect->interactable);
    app->RunFor(0.4);
    EXPECT_EQ(content(), error);
    EXPECT_TRUE(view.Reconnect->interactable);
    EXPECT_TRUE(IsOpen(popup));

    // The network coming back does not close the popup by itself, even though SetOnline lets the
    // poll notice it. The player still has to press Reconnect.
    SetOnline(true);
    EXPECT_TRUE(IsOpen(popup));
    // Goes to the app's own Click instead of the fixture's, as the checks that follow are timed to
    // a tenth of a second: still open at 0.85, closed by 0.95.
    app->Click(view.Reconnect->Object());
    app->RunFor(0.85);
    EXPECT_TRUE(IsOpen(popup));
    app->RunFor(0.1);
    EXPECT_FALSE(IsOpen(popup));
}

TEST_F(PopupsTest, TheItemIsOwnedOnlyAfterTheAdAndStaysOwned) {
    Launch();
    const auto& called = Record<RewardedAdCalledSignal>();
    auto& unlock = Open<KandrelItemUnlockPopupPresenter>(KandrelItemUnlockPopupModel("SailorDress"));
    const KandrelItemUnlockPopupView& view = *unlock.View;
    // Awaits the same sprite the popup shows, so that it is loaded before the image is read, and
    // Settle gives the popup time to put it in.
    app->Await(Get<IGameAssets>().LoadAssetAsync<Sprite>("ShirtFull_SailorDress_Sprite"));
    Settle();
    EXPECT_EQ(view.ImgItem()->sprite->address, "ShirtFull_SailorDress_Sprite");
    EXPECT_TRUE(IsShown(view.CurrencyView()));

    // Skipping comes first, to show that the popup has granted nothing just by being opened and
    // closed.
    Click(view.BtnSkip());
    EXPECT_FALSE(IsOpen(unlock));
    EXPECT_NE(StatusOf("SailorDress"), Owned);

    Open<KandrelItemUnlockPopupPresenter>(KandrelItemUnlockPopupModel("SailorDress"));
    ASSERT_TRUE(view.BtnGet()->interactable);
    Click(view.BtnGet());
    // Pressing the button isn't enough: the item changes hands once the rewarded ad has been
    // watched.
    EXPECT_NE(StatusOf("SailorDress"), Owned);
    app->sdk->WatchRewardedAd();
    EXPECT_THAT(called, ElementsAre(At("unlock")));
    EXPECT_EQ(StatusOf("SailorDress"), Owned);
    EXPECT_FALSE(IsOpen(unlock));

    Relaunch();
    EXPECT_EQ(StatusOf("SailorDress"), Owned);
    // Opened for another item, to check the way home from a popup. The presenter is looked up
    // again, because the earlier references belong to the app before the relaunch.
    Open<KandrelItemUnlockPopupPresenter>(KandrelItemUnlockPopupModel("Starlight"));
    Click(Current<KandrelItemUnlockPopupPresenter>()->View->BtnHome());
    EXPECT_TRUE(Current<KandrelHomeSimpleScreenPresenter>());
}

TEST_F(PopupsTest, TheSuggestionShowsItsItemAndClaimsWithAnAd) {
    Launch();
    // Listens for the completed ad, where the unlock test records the call for one. Recording has
    // to begin before the ad is watched.
    const auto& watched = Record<RewardedAdCompletedSignal>();
    auto& suggestion =
        Open<GamesSuggestion>(KandrelSuggestPopupModel{"LayerCake", "ShirtFull_LayerCake_Sprite", "Layer Cake Dress"});
    const KandrelSuggestPopupView& view = *suggestion.View;
    EXPECT_EQ(view.ItemName(), "Layer Cake Dress");
    app->Await(Get<IGameAssets>().LoadAssetAsync<Sprite>("ShirtFull_LayerCake_Sprite"));
    Settle();
    EXPECT_EQ(view.ItemIcon()->address, "ShirtFull_LayerCake_Sprite");

    Click(view.ButtonClaim());
    app->sdk->WatchRewardedAd();
    EXPECT_THAT(watched, ElementsAre(At("Suggest")));
    EXPECT_EQ(suggestion.claims, 1);

    Click(view.ButtonClose());
    EXPECT_FALSE(IsOpen(suggestion));
}

} // namespace
} // namespace Kandrel

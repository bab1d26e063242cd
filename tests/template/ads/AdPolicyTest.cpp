#include "engine/audio/SoundMixer.h"
#include "services/ads/AdServicesConfig.h"
#include "services/ads/AdSignals.h"
#include "support/TemplateApp.h"
#include "template/ads/BreakAds.h"
#include "template/ads/KandrelAdsButton.h"
#include "template/controllers/KandrelAdsController.h"
#include "template/feedback/ToastController.h"

namespace Kandrel {
namespace {

using namespace testing;
using enum Platform::AdFormat;
using Platform::AdOutcome;

// The install hook captures this and reads the members below when it runs, not when it is stored.
// That is why tests assign outcomes first and call Start or Relaunch afterwards.
class AdPolicy : public Testing::TemplateTest {
protected:
    AdPolicy() {
        settings.remoteValues = "{}";
        settings.install = [this](Container& container) {
            container.Resolve<ThirdPartiesConfig>().AdSettings.EnableBreakAds = hasBreakAds;
            container.Resolve<ThirdPartiesConfig>().AdSettings.AOAThreshHold = launchWindow;
            container.Resolve<Platform::LocalMediation>().network.formatOutcomes = mainOutcomes;
            container.Resolve<Platform::LocalAdNetwork>().formatOutcomes = fallbackOutcomes;
        };
    }

    /// A first session, with the remote values in and the ads loaded.
    void Start(std::string remoteValues = "") {
        // Dropping the app and its stored preferences makes each call a first session, even inside
        // a loop. Callers pass only the inside of the JSON object, since the braces are added
        // here.
        app.reset();
        settings.preferences = nullptr;
        settings.remoteValues = "{" + remoteValues + "}";
        Launch();
        app->sdk->Settle();
    }

    KandrelAdServiceWrapper& Ads() { return Get<KandrelAdServiceWrapper>(); }
    static bool IsShowing(Platform::AdFormat format) { return static_cast<bool>(Testing::StandIns::Card(format)); }
    static bool IsSilent() { return SoundMixer::Current().IsPaused(); }

    // The return value says whether the request was accepted, which is not yet a shown ad. The
    // callback's answer goes to results, cleared here so that each request is judged alone. An
    // empty list after an accepted request means that the ad is still open.
    bool AskForInterstitial(bool force = false) {
        results.clear();
        const bool isStarted =
            Ads().ShowInterstitialAd(caller, "Win", force, [this](bool isShown) { results.push_back(isShown); });
        app->Step(5);
        return isStarted;
    }

    // Unlike results, both counters keep adding up through a test, also across a second Start.
    void AskForRewarded() {
        Ads().ShowRewardedAd(caller, "BuyItem", [this] { ++rewards; }, [this] { ++failures; });
        app->Step(5);
    }

    // The absence lies between the two pause signals. The steps after the return give an app open
    // ad the chance to appear.
    void LeaveFor(double seconds) {
        app->Send(WindowEvents::Pause{true});
        app->Skip(seconds);
        app->Send(WindowEvents::Pause{false});
        app->Step(5);
    }

    bool hasBreakAds = false;
    float launchWindow = 0;
    std::map<Platform::AdFormat, AdOutcome> mainOutcomes;
    std::map<Platform::AdFormat, AdOutcome> fallbackOutcomes;
    // Owner of the interstitial and rewarded callbacks; resetting it while an ad is open silences
    // them.
    Scope caller;
    std::vector<bool> results;
    int rewards = 0;
    int failures = 0;
};

TEST_F(AdPolicy, DecidesOnTheFirstInterstitialOfARun) {
    struct Rule {
        const char* remoteValues;
        double seconds;
        bool isShown;
        bool force = false;
        int session = 1;
    };
    // Without remote values the first ad is allowed from second 15. Force skips the timing, but
    // not the enable switch, the start level or the placement list. In that list a space after the
    // comma stops "Win" from matching, while a trailing comma lets it through. The first-interval
    // delay binds session 1 only, the new-session delay session 2 only.
    const Rule rules[] = {
        {"", 14, false},
        {"", 15, true},
        {"", 0, true, true},
        {R"("enable_interstitial_ad": "false")", 0, false, true},
        {R"("interstitial_ad_start_level": "2")", 0, false, true},
        {R"("interstitial_ad_active_placements": "HomeScreen,Win")", 0, true, true},
        {R"("interstitial_ad_active_placements": "HomeScreen, Win")", 0, false, true},
        {R"("interstitial_ad_active_placements": "HomeScreen,")", 0, true, true},
        {R"("interstitial_ad_interval": "0", "delay_first_inters_ad_interval": "3")", 2, false},
        {R"("interstitial_ad_interval": "0", "delay_first_inters_ad_interval": "3")", 3, true},
        {R"("interstitial_ad_interval": "0", "delay_first_inters_ad_interval": "3")", 0, true, false, 2},
        {R"("interstitial_ad_interval": "0", "delay_first_inters_new_session": "3")", 0, true},
        {R"("interstitial_ad_interval": "0", "delay_first_inters_new_session": "3")", 2, false, false, 2},
    };
    for (const auto& [remoteValues, seconds, isShown, force, session] : rules) {
        SCOPED_TRACE(fmt::format("{{{}}} after {} s of session {}, force {}", remoteValues, seconds, session, force));
        Start(remoteValues);
        if (session == 2) {
            // Relaunch keeps the stored preferences that Start would drop, which is what makes
            // this a second session.
            Relaunch();
            app->sdk->Settle();
        }
        app->RunFor(seconds);

        EXPECT_EQ(AskForInterstitial(force), isShown);
        EXPECT_EQ(IsShowing(Interstitial), isShown);
        // A refusal answers false at once, while a shown ad answers only when it closes, so its
        // list is still empty here.
        EXPECT_EQ(results, isShown ? std::vector<bool>() : std::vector{false});
        // The counter goes up when the ad is shown, before anyone closes it.
        EXPECT_EQ(Get<KandrelAdsController>().WatchInterstitialAds(), isShown ? 1 : 0);
    }
}

TEST_F(AdPolicy, AfterTheFirstInterstitialOnlyTheIntervalCountsFromItsCloseInGameTime) {
    Start(R"("interstitial_ad_interval": "2", "delay_first_inters_ad_interval": "60")");
    ASSERT_TRUE(AskForInterstitial(true));
    // Three seconds under the open ad exceed the interval of 2. If they counted, the request after
    // the close would be accepted.
    app->RunFor(3);
    EXPECT_TRUE(IsSilent());
    app->sdk->CloseAd(Interstitial);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(IsSilent());

    // At time scale 0 these three seconds add no game time, so the interval is still running. Two
    // scaled seconds then complete it, and the 60 second first delay no longer matters.
    Clock::Current().TimeScale = 0;
    app->RunFor(3);
    Clock::Current().TimeScale = 1;
    EXPECT_FALSE(AskForInterstitial());
    app->RunFor(2);
    EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdPolicy, ACallbackCannotChainASecondInterstitialAndEndsWithItsOwner) {
    Start(R"("interstitial_ad_interval": "1")");
    app->RunFor(1);
    const auto& eligible = Record<InterstitialAdEligibleSignal>();
    // The inner request runs while the first ad is closing. A single eligible signal shows that it
    // was turned down before it got that far.
    Ads().ShowInterstitialAd(caller, "Win", false, [this](bool) { Ads().ShowInterstitialAd(caller, "Win"); });
    app->Step(5);
    app->sdk->CloseAd(Interstitial);
    EXPECT_THAT(eligible, SizeIs(1));

    app->RunFor(1);
    ASSERT_TRUE(AskForInterstitial());
    // The owner ends while its ad is on screen, so the later close has nobody to report to.
    caller.Reset();
    app->sdk->CloseAd(Interstitial);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(AdPolicy, EveryCallbackOfTwoRequestsInOneFrameIsCalledOnce) {
    Start();
    app->RunFor(15);
    std::vector<std::string> calls;
    for (const char* caller : {"first", "second"}) {
        // The loop variable hides the fixture's member of the same name, so this-> is needed to
        // pass the owner.
        Ads().ShowInterstitialAd(this->caller, "Win", false, [&calls, caller](bool isShown) {
            calls.push_back(fmt::format("{} {}", caller, isShown));
        });
    }
    // No step has run yet: the second request is refused inside its own call, and the first waits
    // for its ad to close.
    EXPECT_THAT(calls, ElementsAre("second false"));
    app->Step(5);
    app->sdk->CloseAd(Interstitial);
    EXPECT_THAT(calls, ElementsAre("second false", "first true"));

    calls.clear();
    app->sdk->Settle();
    for (const char* caller : {"first", "second"}) {
        Ads().ShowRewardedAd(
            this->caller, "BuyItem", [&calls, caller] { calls.push_back(fmt::format("{} paid", caller)); },
            [&calls, caller] { calls.push_back(fmt::format("{} failed", caller)); });
    }
    EXPECT_THAT(calls, ElementsAre("second failed"));
    app->Step(5);
    app->sdk->WatchRewardedAd();
    EXPECT_THAT(calls, ElementsAre("second failed", "first paid"));

    // The new outcome needs another Start to reach the network. The callbacks above did not touch
    // failures, so it counts from 0.
    mainOutcomes[Rewarded] = AdOutcome::DisplayError;
    Start();
    AskForRewarded();
    EXPECT_EQ(failures, 1);
}

TEST_F(AdPolicy, TheFallbackServesWhenTheMainNetworkHasNothing) {
    mainOutcomes[Interstitial] = AdOutcome::NoFill;
    Start();
    ASSERT_TRUE(AskForInterstitial(true));
    app->sdk->CloseAd(Interstitial);
    EXPECT_THAT(results, ElementsAre(true));

    // With neither network filling, even a forced request is refused, and the callback still gets
    // its false.
    fallbackOutcomes = mainOutcomes;
    Start();
    EXPECT_FALSE(AskForInterstitial(true));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(app->log.Count("InterstitialAd was not loaded"), 1);
}

TEST_F(AdPolicy, AnInterstitialThatFailsToDisplayLeavesNoSilenceOrBreakPopupBehind) {
    hasBreakAds = true;
    mainOutcomes[Interstitial] = AdOutcome::DisplayError;
    Start();

    // The request is accepted because an ad had loaded. The display error comes later and reaches
    // the caller as false through the callback.
    EXPECT_TRUE(AskForInterstitial(true));
    app->RunFor(1);

    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(IsSilent());
    EXPECT_FALSE(Get<IScreenManager>().CurrentActiveScreen().Value());
}

TEST_F(AdPolicy, TheBreakPopupCoversTheWaitForAnInterstitialWhenSwitchedOn) {
    for (const bool isOn : {false, true}) {
        hasBreakAds = isOn;
        Start();
        const auto& top = Get<IScreenManager>().CurrentActiveScreen();
        // The fallback network announces its show a second time.
        Get<SignalBus>().Fire<InterstitialAdCalledSignal>();
        Get<SignalBus>().Fire<InterstitialAdCalledSignal>();
        app->RunFor(1);
        EXPECT_EQ(static_cast<bool>(top.Value()), isOn);

        Get<SignalBus>().Fire<InterstitialAdDisplayedSignal>();
        app->RunFor(1);
        EXPECT_FALSE(top.Value());
    }
}

TEST_F(AdPolicy, OnlyAWatchedRewardedAdPaysAndRestartsThePacing) {
    Start(R"("interstitial_ad_interval": "1")");
    app->RunFor(1);
    AskForRewarded();
    EXPECT_TRUE(IsSilent());
    // Closing early is neither a reward nor a failure. It also leaves the pacing alone, which the
    // accepted interstitial below proves.
    app->sdk->CloseAd(Rewarded);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(IsSilent());
    ASSERT_TRUE(AskForInterstitial());
    app->sdk->CloseAd(Interstitial);

    app->sdk->Settle();
    AskForRewarded();
    app->sdk->WatchRewardedAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    // Both rewarded ads count as watched here, including the one that was closed early.
    EXPECT_EQ(Get<KandrelAdsController>().WatchRewardedAds(), 2);
    EXPECT_FALSE(AskForInterstitial());
}

TEST_F(AdPolicy, ARewardIsFreeWhenRewardedAdsAreOffAndRefusedWhenNoneIsReady) {
    mainOutcomes[Rewarded] = AdOutcome::NoFill;
    Start(R"("enable_rewarded_ad": "false")");
    const auto& eligible = Record<RewardedAdEligibleSignal>();
    // With rewarded ads switched off the item is paid at once, although the network has no fill,
    // and no eligible signal is fired.
    AskForRewarded();
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(eligible, IsEmpty());

    Start();
    AskForRewarded();
    // Still 1 from the first half: this request added a failure and no reward.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Get<ToastController>().txtToast->text, "There is no Ads!");
}

TEST_F(AdPolicy, TheAdsButtonWakesWhenAnAdIsReadyUnlessItWasDisposed) {
    Start();
    // The open rewarded ad uses up the loaded one, so both buttons are bound while none is ready.
    AskForRewarded();
    // The explicit reference return type matters: a plain auto return would yield a copy, not the
    // button in the world.
    const auto bind = [&]() -> KandrelAdsButton& {
        auto& button = World::Current().Create("Offer").Add<KandrelAdsButton>();
        button.adServices = Ads();
        button.BindData("BuyItem");
        return button;
    };
    const KandrelAdsButton& waiting = bind();
    KandrelAdsButton& disposed = bind();
    disposed.Dispose();
    EXPECT_FALSE(waiting.interactable);

    app->sdk->CloseAd(Rewarded);
    app->sdk->Settle();

    EXPECT_TRUE(waiting.interactable);
    EXPECT_FALSE(disposed.interactable);
}

TEST_F(AdPolicy, TheBannerWaitsForTheNetworkAndOnlyComesIfItIsStillWanted) {
    // Launch is used without Settle so that the banner is requested before the network is ready. A
    // hide in that gap must cancel the pending request.
    settings.loaded = false;
    for (const bool isHidden : {false, true}) {
        Launch();
        Ads().ShowBannerAd();
        if (isHidden)
            Ads().HideBannerAd();
        app->RunFor(1);
        EXPECT_EQ(IsShowing(Banner), !isHidden);
    }
}

TEST_F(AdPolicy, ARectangleBorrowsTheBannersPlaceAndGivesBackOnlyAnAllowedBanner) {
    for (const bool isBannerOn : {true, false}) {
        // The bool is formatted as true or false, giving for example "enable_banner_ad": "false".
        Start(fmt::format(R"("enable_banner_ad": "{}")", isBannerOn));
        Ads().ShowBannerAd();
        app->sdk->Settle();
        Ads().ShowMREC(AdViewPosition::BottomCenter);
        app->sdk->Settle();
        EXPECT_TRUE(IsShowing(MediumRectangle));
        EXPECT_FALSE(IsShowing(Banner));

        // The banner was requested in both passes, so its return depends only on the remote
        // switch.
        Ads().HideMREC(AdViewPosition::BottomCenter);
        app->sdk->Settle();
        EXPECT_FALSE(IsShowing(MediumRectangle));
        EXPECT_EQ(IsShowing(Banner), isBannerOn);
    }
}

TEST_F(AdPolicy, AnAppOpenAdGreetsTheSecondSessionIfItLoadsInTime) {
    launchWindow = 1;
    Start();
    app->RunFor(1);
    EXPECT_FALSE(IsShowing(AppOpen));
    EXPECT_FALSE(Ads().IsShowedFirstOpen());

    Relaunch();
    app->sdk->Settle();
    EXPECT_TRUE(Ads().IsShowedFirstOpen());
    EXPECT_TRUE(IsSilent());
    app->sdk->CloseAd(AppOpen);
    app->RunFor(1);
    EXPECT_FALSE(IsShowing(AppOpen));
    EXPECT_FALSE(IsSilent());

    // The window now closes before the ad has loaded. IsShowedFirstOpen still turns true, so it
    // does not prove that an ad was seen.
    launchWindow = 0.01f;
    Relaunch();
    app->RunFor(1);
    EXPECT_TRUE(Ads().IsShowedFirstOpen());
    EXPECT_FALSE(IsShowing(AppOpen));
}

TEST_F(AdPolicy, AnAppOpenAdFollowsALongAbsenceThatNoAdCaused) {
    Start(R"("min_pause_second_to_show_aoa_ad": "30")");
    LeaveFor(29);
    EXPECT_FALSE(IsShowing(AppOpen));

    // An absence of 31 s passes the limit of 30, but it began with an interstitial open and so
    // earns no app open ad. The same absence after the close does.
    ASSERT_TRUE(AskForInterstitial(true));
    LeaveFor(31);
    EXPECT_FALSE(IsShowing(AppOpen));

    app->sdk->CloseAd(Interstitial);
    LeaveFor(31);
    EXPECT_TRUE(IsShowing(AppOpen));
}

} // namespace
} // namespace Kandrel

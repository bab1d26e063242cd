/*
 * Runs AppLovinAdsWrapper inside a whole ServicesApp with a local ad network and checks what
 * callers can observe: readiness, signals, log lines and analytics records. A typical test starts
 * the app, shows an ad for a placement, taps or closes its card through app.sdk, and compares the
 * signals in order. Taking the signals also clears them, so each comparison covers just the steps
 * since the last take. Reward actions made with app.Note land in the same list, which lets a test
 * check their place among the signals.
 */
#include "services/ads/applovin/AppLovinAdsWrapper.h"

#include "AdTest.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticEvents.h"

namespace Services {
namespace {

// gtest builds a new fixture for each test, so the app with its loaded ads, outcomes and pending
// signals does not carry over from one test to the next.
class AppLovinAdsWrapperTest : public AdTest {
protected:
    AppLovinAdsWrapper& Ads() { return app.Get<AppLovinAdsWrapper>(); }
};

TEST_F(AppLovinAdsWrapperTest, EveryPlacementOfTheGameHasAnAdSoonAfterTheStart) {
    // Starts the container directly and not through the fixture's Start, so that the state before
    // the SDK has settled can still be seen.
    app.Container().Start();
    EXPECT_FALSE(Ads().IsAdsInitialized());
    EXPECT_FALSE(Ads().IsRewardedAdReady("BuyItem"));

    app.sdk.Settle();
    EXPECT_TRUE(Ads().IsAdsInitialized());
    for (const char* place : {"", "HomeScreen", "DressUp", "MakeUp", "PlayScreen", "Win", "Setting"})
        EXPECT_TRUE(Ads().IsInterstitialAdReady(place)) << place;
    // Placement names have to match as spelled: x2Reward and x2_reward are both asked for, so
    // changing the spelling of one key shows up here as a placement that is not ready.
    for (const char* place : {"", "X3Reward", "BuyItem", "Collection", "Lose_Continue", "Suggest", "replay",
                              "skip_level", "unlock", "x2Reward", "x2_reward"})
        EXPECT_TRUE(Ads().IsRewardedAdReady(place)) << place;
    EXPECT_EQ(app.log.Count("placeholder-max-key"), 0);
}

// No signal at all is expected, not even a failed show. As the reward note would appear in the
// same list, the empty result also shows that the reward action did not run. Four seconds is
// longer than the rewarded countdown, so a late reward would be seen too.
TEST_F(AppLovinAdsWrapperTest, APlacementWithoutAnIdDoesNotFallBackToTheDefault) {
    Start();
    EXPECT_FALSE(Ads().IsInterstitialAdReady("Shop"));
    Ads().ShowInterstitialAd("Shop");
    Ads().ShowRewardedAd("Shop", app.Note("reward"));
    app.RunFor(4);
    EXPECT_THAT(app.TakeAdSignals(), IsEmpty());
}

TEST_F(AppLovinAdsWrapperTest, OnlyTheInterstitialsClosedSignalCarriesTheCallersPlacement) {
    Start();
    Ads().ShowInterstitialAd("Win");
    // Showing uses up the loaded ad at once, so the placement is not ready until the next load has
    // finished after the close.
    EXPECT_FALSE(Ads().IsInterstitialAdReady("Win"));
    app.sdk.Tap("AdCard_Interstitial/Panel/Picture");
    app.sdk.CloseAd(AdFormat::Interstitial);
    EXPECT_THAT(app.TakeAdSignals(),
                ElementsAre("InterstitialAdDisplayed()", "InterstitialAdClicked()", "InterstitialAdClosed(Win)"));

    app.sdk.Settle();
    EXPECT_TRUE(Ads().IsInterstitialAdReady("Win"));
}

TEST_F(AppLovinAdsWrapperTest, TheRewardIsGivenAtTheCloseAndOnlyAfterTheCountdown) {
    Start();
    Ads().ShowRewardedAd("BuyItem", app.Note("reward"));
    app.RunFor(3.1);
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("RewardedAdDisplayed()"));
    app.sdk.CloseAd(AdFormat::Rewarded);
    app.sdk.Settle();
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("reward", "RewardedAdCompleted(BuyItem)", "RewardedAdClosed(BuyItem)",
                                                 "RewardedAdLoaded()"));

    // Past the preloader's second pass, which would load the next ad while this one is showing.
    app.RunFor(1.2);
    Ads().ShowRewardedAd("BuyItem", app.Note("second reward"));
    // Closing after 2.8 seconds is too early, so RewardedSkipped takes the place of
    // RewardedAdCompleted and the note "second reward" is missing from the list.
    app.RunFor(2.8);
    app.sdk.CloseAd(AdFormat::Rewarded);
    app.RunFor(1);
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("RewardedAdDisplayed()", "RewardedSkipped(BuyItem)",
                                                 "RewardedAdClosed(BuyItem)", "RewardedAdLoaded()"));
}

// The reward action runs before the closing signals, so an exception that escaped from it would
// cut them off. It has to end up as exactly one logged error instead.
TEST_F(AppLovinAdsWrapperTest, AFailingRewardActionDoesNotSwallowTheSignals) {
    Start();
    Ads().ShowRewardedAd("BuyItem", [] { throw std::runtime_error("no such item"); });
    app.sdk.WatchRewardedAd();
    EXPECT_THAT(app.TakeAdSignals(), Contains("RewardedAdClosed(BuyItem)"));
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("no such item")));
}

TEST_F(AppLovinAdsWrapperTest, ADisplayFailureIsSignalledAndTheAdIsLoadedAgain) {
    Start();
    // The outcomes are set after the start, when the first ads are already loaded, so the failure
    // happens on display and not on load. They stay set to the end, yet all three formats become
    // ready again, because DisplayError does not stop a load.
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        app.sdk.MainNetwork().formatOutcomes[format] = AdOutcome::DisplayError;
    Ads().ShowInterstitialAd("Win");
    Ads().ShowRewardedAd("BuyItem", app.Note("reward"));
    Ads().ShowAOAAds();
    app.Step(2);
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("InterstitialAdDisplayedFailed(Win)", "RewardedAdShowFailed(BuyItem)",
                                                 "AppOpenFullScreenContentFailed(placeholder-max-app-open)"));

    app.sdk.Settle();
    EXPECT_TRUE(Ads().IsInterstitialAdReady("Win"));
    EXPECT_TRUE(Ads().IsRewardedAdReady("BuyItem"));
    EXPECT_TRUE(Ads().IsAOAReady());
}

TEST_F(AppLovinAdsWrapperTest, WithoutFillTheLoadsFailUntilThePreloadersNextPass) {
    // Has to be a reference: the outcomes are set before the start so that the first loads fail,
    // and clearing them later must reach the network itself.
    auto& outcomes = app.sdk.MainNetwork().formatOutcomes;
    outcomes = {{AdFormat::Interstitial, AdOutcome::NoFill}, {AdFormat::Rewarded, AdOutcome::LoadError}};
    // Calls app.Start directly, because the fixture's Start would throw away the load failures
    // that are checked next.
    app.Start();
    EXPECT_THAT(app.TakeAdSignals(),
                testing::IsSupersetOf({"InterstitialAdLoadFailed(empty, No fill)",
                                       "RewardedAdLoadFailed(empty, The ad could not be loaded)"}));
    Ads().ShowRewardedAd("BuyItem", app.Note("reward"));
    outcomes.clear();
    app.RunFor(4);
    // The rewarded ad that was asked for is loaded within these four seconds, while the
    // interstitial is still missing and becomes ready only during the fifth.
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("RewardedAdShowFailed(BuyItem)", "RewardedAdLoaded()"));
    EXPECT_FALSE(Ads().IsInterstitialAdReady("Win"));
    app.RunFor(1);
    EXPECT_TRUE(Ads().IsInterstitialAdReady("Win"));
}

TEST_F(AppLovinAdsWrapperTest, TheNextAppOpenAdLoadsAtOnceButIsNotReadyWhileOneShows) {
    Start();
    ASSERT_TRUE(Ads().IsAOAReady());
    Ads().ShowAOAAds();
    // The next ad finishes loading here, which is why AppOpenLoaded comes between Opened and
    // Clicked below. Readiness stays false while the first ad covers the screen and turns true
    // right after the close, with no further settling.
    app.sdk.Settle();
    EXPECT_FALSE(Ads().IsAOAReady());
    app.sdk.Tap("AdCard_AppOpen/Panel/Picture");
    app.sdk.CloseAd(AdFormat::AppOpen);
    EXPECT_THAT(app.TakeAdSignals(),
                ElementsAre("AppOpenFullScreenContentOpened(placeholder-max-app-open)",
                            "AppOpenLoaded(placeholder-max-app-open)", "AppOpenClicked(placeholder-max-app-open)",
                            "AppOpenFullScreenContentClosed()"));
    EXPECT_TRUE(Ads().IsAOAReady());
}

TEST_F(AppLovinAdsWrapperTest, TheBannerIsCreatedAnewOnlyForAnotherAnchorOrSize) {
    Start();
    // Subscribes after the start, so the counts below cover only the banner requests made by this
    // test.
    const Requests requests(app.sdk.MainNetwork(), AdFormat::Banner);
    Ads().ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
    app.sdk.Settle();
    Ads().HideBannedAd();
    EXPECT_FALSE(StandIns::Card(AdFormat::Banner));
    // The same anchor and size bring back the hidden banner, so the count stays at one. The height
    // of 90 further down differs from 50 and makes a second request at once, before anything
    // settles.
    Ads().ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
    EXPECT_EQ(requests.units.size(), 1u);

    app.sdk.Tap("AdCard_Banner/Body/Card");
    // No interstitial was shown here: the call closes what the tap on the banner opened, and is
    // reported as BannerAdDismissed.
    app.sdk.CloseAd(AdFormat::Interstitial);
    EXPECT_THAT(app.TakeAdSignals(),
                ElementsAre("BannerAdLoaded()", "BannerAdClicked()", "BannerAdPresented()", "BannerAdDismissed()"));
    EXPECT_NEAR(StandIns::Card(AdFormat::Banner)->Find("Body")->Get<RectTransform>().ScreenRect().min.y, 0, 0.1);

    Ads().ShowBannerAd(BannerAdsPosition::Bottom, 320, 90);
    EXPECT_EQ(requests.units.size(), 2u);
    app.sdk.Settle();
    Ads().DestroyBannerAd();
    EXPECT_FALSE(StandIns::Card(AdFormat::Banner));
}

TEST_F(AppLovinAdsWrapperTest, ARectangleShowsAtItsAnchorAndRefreshesUntilToldToStop) {
    Start();
    // TopLeft has no rectangle, so asking for readiness gives false while showing throws, and the
    // throw must leave no card behind.
    EXPECT_FALSE(Ads().IsMRECReady(AdViewPosition::TopLeft));
    EXPECT_THROW(Ads().ShowMREC(AdViewPosition::TopLeft), std::out_of_range);
    EXPECT_FALSE(StandIns::Card(AdFormat::MediumRectangle));

    Ads().ShowMREC(AdViewPosition::Centered);
    app.RunFor(31);
    const Rect rect = StandIns::Card(AdFormat::MediumRectangle)->Find("Body")->Get<RectTransform>().ScreenRect();
    EXPECT_LT(glm::distance(rect.Center(), ScreenSize() / 2.f), 1);
    // Both waits are 31 seconds long and just one MRecAdLoaded is expected over the two, so a
    // refresh that went on after this call would add a second one.
    Ads().StopMRECAutoRefresh(AdViewPosition::Centered);
    app.RunFor(31);
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("MRecAdLoaded(placeholder-max-rectangle-centre)"));

    Ads().HideAllMREC();
    EXPECT_FALSE(StandIns::Card(AdFormat::MediumRectangle));
}

TEST_F(AppLovinAdsWrapperTest, APaidImpressionIsFiredAndReachesBothBackEnds) {
    Start();
    Scope scope;
    std::vector<double> fired;
    app.Get<SignalBus>().Subscribe<AdRevenueSignal>(
        scope, [&](const AdRevenueSignal& signal) { fired.push_back(signal.AdsRevenueEvent.Revenue); });
    // An impression without revenue data must be passed over: the list of fired values below holds
    // only the 0.0015 of the interstitial.
    app.Get<Platform::IMediationSdk>().Events(AdFormat::CrossPromotion).RevenuePaid.Fire("unit", std::nullopt);
    Ads().ShowInterstitialAd("Win");
    app.Step();

    EXPECT_THAT(fired, ElementsAre(0.0015));
    // Both back ends get the same impression in different shapes: Firebase as an ordinary event
    // with the source as text, AppsFlyer as a revenue record with the source turned into a
    // mediation number.
    EXPECT_THAT(app.sdk.TakeSent("firebase"),
                ElementsAre(R"(ads_revenue_event {"parameters":{"ads_revenue_source_id":"applovin_max_sdk",)"
                            R"("ad_network":"Placeholder","ad_unit":"placeholder-max-interstitial",)"
                            R"("ad_format":"Interstitial","placement":"","currency":"USD","revenue":0.0015}})"));
    EXPECT_THAT(
        app.sdk.TakeSent("appsflyer"),
        ElementsAre(R"(log_ad_revenue {"network":"Placeholder","mediation":3,"revenue":0.0015,"currency":"USD",)"
                    R"("parameters":{"ad_unit":"placeholder-max-interstitial","placement":"","af_quantity":"1"}})"));
}

} // namespace
} // namespace Services

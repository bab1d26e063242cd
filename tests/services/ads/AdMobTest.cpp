/*
 * Checks the AdMob wrapper and the fallback ad service on top of it against a simulated ad
 * network. Tests set the outcome of loads and displays by format or by unit, then let simulated
 * time pass and compare three records: the requests that reached the network, the signals fired in
 * the app and the events sent to analytics. Requests notes only what is asked after its creation,
 * so its place before or after Start decides whether the first loads count.
 */
#include "AdTest.h"
#include "services/ads/admob/AdMobAdService.h"
#include "services/ads/admob/AdMobWrapper.h"

namespace Services {
namespace {

class AdMobTest : public AdTest {
protected:
    AdMobWrapper& Wrapper() { return app.Get<AdMobWrapper>(); }
    // The cast to a reference throws if another service is bound as the fallback.
    AdMobAdService& Service() { return dynamic_cast<AdMobAdService&>(app.Get<IBackFillAdsService>()); }
    Platform::LocalAdNetwork& Network() { return app.sdk.FallbackNetwork(); }
};

TEST_F(AdMobTest, FailedAppOpenLoadsWaitLongerEachTimeUntilOneSucceeds) {
    const Requests requests(Network(), AdFormat::AppOpen);
    Network().formatOutcomes[AdFormat::AppOpen] = AdOutcome::NoFill;
    Start();
    // Five requests need 8 + 16 + 32 + 64 = 120 seconds, which fits into 130. The sixth comes
    // after another 64, within the 70 allowed below.
    ASSERT_TRUE(app.RunUntil([&] { return requests.units.size() == 5; }, 130));
    Network().formatOutcomes.clear();
    ASSERT_TRUE(app.RunUntil([&] { return Wrapper().IsAOAReady(); }, 70));

    // Showing the held ad asks for the next one at once, the gap of 0. That load fails too, and
    // the wait starts over at 8 seconds because a load had succeeded in between; the run of 9
    // seconds just covers it.
    Network().formatOutcomes[AdFormat::AppOpen] = AdOutcome::LoadError;
    Wrapper().ShowAOAAds();
    app.RunFor(9);
    EXPECT_THAT(requests.Gaps(), ElementsAre(8, 16, 32, 64, 64, 0, 8));
    EXPECT_EQ(app.log.Count("Failed to load the ad. (reason: No fill), id: placeholder-admob-app-open"), 5);
}

TEST_F(AdMobTest, AnAppOpenAdExpiresAfterFourHoursAndIsNotReplaced) {
    Start();
    // Created after Start, so the list stays empty unless the expired ad is replaced.
    const Requests requests(Network(), AdFormat::AppOpen);
    // Stops one minute short of four hours, when the ad must still be ready; the next skip reaches
    // the limit exactly.
    app.Skip(4 * 3600 - 60);
    EXPECT_TRUE(Wrapper().IsAOAReady());
    app.Skip(60);
    EXPECT_FALSE(Wrapper().IsAOAReady());
    app.RunFor(10);
    EXPECT_THAT(requests.units, IsEmpty());
}

TEST_F(AdMobTest, AShownAppOpenAdReportsItsLifeAndItsRevenue) {
    Start();
    Wrapper().ShowAOAAds();
    // A second show while one is under way is an error of the caller, not a silent skip.
    EXPECT_THROW(Wrapper().ShowAOAAds(), std::logic_error);
    app.sdk.Settle();
    // The next ad loads while this one is on screen, as the order of signals shows, yet none
    // counts as ready until the shown one is closed.
    EXPECT_FALSE(Wrapper().IsAOAReady());
    app.sdk.CloseAd(AdFormat::AppOpen);
    EXPECT_TRUE(Wrapper().IsAOAReady());

    EXPECT_THAT(app.TakeAdSignals(),
                ElementsAre("AppOpenFullScreenContentOpened()", "AppOpenLoaded()", "AppOpenFullScreenContentClosed()"));
    // The network reports the value in millionths: 1500 in the log becomes a revenue of 0.0015.
    EXPECT_THAT(
        app.sdk.TakeSent("firebase"),
        ElementsAre(R"(ads_revenue_event {"parameters":{"ads_revenue_source_id":"AdMob","ad_network":"AdMob",)"
                    R"("ad_unit":"null","ad_format":"AOA","placement":"AOA","currency":"USD","revenue":0.0015}})"));
    EXPECT_THAT(app.sdk.TakeSent("appsflyer"), ElementsAre(HasSubstr(R"("network":"AdMob","mediation":12,)")));
    EXPECT_THAT(app.log.Lines(), Contains("Received paid event. (currency: USD, value: 1500"));
}

TEST_F(AdMobTest, OnlyTheRectangleThatFailedIsTriedAgainAndALoadedOneStaysHidden) {
    app.AdSettings().AdMob.MRECAdIds = {{AdViewPosition::TopLeft, Unit("good")},
                                        {AdViewPosition::TopRight, Unit("bad")}};
    Network().unitOutcomes["bad"] = AdOutcome::NoFill;
    const Requests requests(Network(), AdFormat::MediumRectangle);
    Start();
    app.RunFor(10);
    // The good unit is asked for once. The bad one is asked for at the start and again after 5 and
    // 10 seconds; the answer to the last request is still due, so there are two failures.
    EXPECT_THAT(requests.units, ElementsAre("good", "bad", "bad", "bad"));
    EXPECT_THAT(requests.Gaps(), ElementsAre(0, 5, 5));
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("MRecAdLoadFailed()", "MRecAdLoadFailed()"));
    // A loaded rectangle is neither drawn nor reported as revenue until it is shown.
    EXPECT_FALSE(StandIns::Card(AdFormat::MediumRectangle));
    EXPECT_THAT(app.sdk.TakeSent("firebase"), IsEmpty());
    // No rectangle was loaded for this position, so there is none to look up.
    EXPECT_THROW(Wrapper().ShowMREC(AdViewPosition::TopRight), std::out_of_range);

    Wrapper().ShowMREC(AdViewPosition::TopLeft);
    app.sdk.Tap("AdCard_MediumRectangle/Body/Card");
    // The tap opened a full-screen page, which the simulated network closes as an interstitial.
    app.sdk.CloseAd(AdFormat::Interstitial);
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("MRecAdClicked()", "MRecAdDisplayed()", "MRecAdDismissed()"));
    EXPECT_THAT(app.sdk.TakeSent("firebase"), ElementsAre(HasSubstr(R"("ad_format":"MREC","placement":"AOA")")));
}

TEST_F(AdMobTest, DuplicateUnitIdsKeepTheNetworkFromStarting) {
    AdMobSettings& settings = app.AdSettings().AdMob;
    // Sets the ids, initialises the wrapper and returns the error's text, or an empty string if
    // nothing was thrown.
    const auto problem = [&](const std::string& defaultId, const std::string& first, const std::string& second) {
        settings.DefaultInterstitialAdId = Unit(defaultId);
        settings.CustomInterstitialAdIds = {{AdPlacement::Pause, Unit(first)}, {AdPlacement::Quit, Unit(second)}};
        try {
            Wrapper().Initialize();
            return std::string();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
    };
    EXPECT_EQ(problem("", "a", " "), "The default interstitial id is duplicated with custom interstitial Id");
    // The blank in front is ignored, so both custom ids count as the same.
    EXPECT_EQ(problem("d", "a", " a"), "There is duplicated interstitial admob ads service");
    settings.CustomRewardedAdIds = {{AdPlacement::Pause, Unit("r")}, {AdPlacement::Quit, Unit("r")}};
    EXPECT_EQ(problem("d", "a", "b"), "There is duplicated Rewarded video admob ads service");
    // Settling gives a start that had slipped through time to show up. A rejected configuration
    // must leave the network untouched.
    app.sdk.Settle();
    EXPECT_FALSE(Network().IsInitialized());

    settings.CustomRewardedAdIds.clear();
    EXPECT_EQ(problem("a", "a", "b"), "");
}

TEST_F(AdMobTest, TheFallbackReportsItsCloseEvenWhenTheNextAdHasReplacedItMeanwhile) {
    Start();
    Service().ShowInterstitialAd("Anywhere");
    // Long enough for the next ad to load while the first is on screen. The closing must still be
    // reported with the first ad's placement.
    app.RunFor(6);
    app.sdk.CloseAd(AdFormat::Interstitial);
    EXPECT_THAT(app.TakeAdSignals(),
                ElementsAre("InterstitialAdDisplayed(Anywhere)", "InterstitialAdEligible(Anywhere)",
                            "InterstitialAdDownloaded()", "InterstitialAdClosed(Anywhere)"));
    EXPECT_THAT(app.sdk.TakeSent("firebase"),
                ElementsAre(HasSubstr(R"("ad_format":"Interstitial","placement":"Anywhere")")));
}

TEST_F(AdMobTest, TheFallbacksRewardComesAfterItsSignalsAndASkipIsSilent) {
    Start();
    // The note lands in the same list as the signals, which makes their order visible: the reward
    // comes last.
    Service().ShowRewardedAd("Gift", app.Note("reward"));
    app.RunFor(3.1);
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("RewardedAdDisplayed(Gift)", "RewardedAdEligible(Gift)",
                                                 "RewardedAdCompleted(Gift)", "RewardedAdClosed(Gift)", "reward"));
    // Completion and closing were already signalled when the reward was due, so the real close
    // adds only the load of the next ad.
    app.sdk.CloseAd(AdFormat::Rewarded);
    app.sdk.Settle();
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("RewardedAdLoaded(Gift)"));

    // Closed before the reward is due: neither a completion nor a closing is signalled, and the
    // callback isn't called.
    Service().ShowRewardedAd("Gift", app.Note("reward"));
    app.sdk.CloseAd(AdFormat::Rewarded);
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("RewardedAdDisplayed(Gift)", "RewardedAdEligible(Gift)"));
}

TEST_F(AdMobTest, TheFallbacksFailuresCarryTheCallersPlacement) {
    Start();
    // The ads held since Start fail on display. The placements come from the show calls, and the
    // reward callback stays unused.
    Network().formatOutcomes = {{AdFormat::Interstitial, AdOutcome::DisplayError},
                                {AdFormat::Rewarded, AdOutcome::DisplayError}};
    Service().ShowInterstitialAd("Win");
    Service().ShowRewardedAd("Gift", app.Note("reward"));
    // From here on loads fail, so the failed ads aren't replaced. The next show finds nothing to
    // display and fires no signal under its placement.
    Network().formatOutcomes = {{AdFormat::Interstitial, AdOutcome::NoFill}, {AdFormat::Rewarded, AdOutcome::NoFill}};
    Service().ShowInterstitialAd("Nothing held");
    app.Step(2);
    Service().LoadInterstitialAd("Win");
    app.sdk.Settle();
    EXPECT_THAT(app.TakeAdSignals(),
                ElementsAre("InterstitialAdDisplayedFailed(Win)", "RewardedSkipped(Gift)",
                            "RewardedAdLoadFailed(Gift, No fill)", "InterstitialAdLoadFailed(Win, No fill)"));
}

TEST_F(AdMobTest, ASecondBannerRequestOnlyMovesTheBanner) {
    Start();
    Service().ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
    app.sdk.Settle();
    // The banner exists already, so there is no second load signal; its body only moves to the
    // upper half of the screen.
    Service().ShowBannerAd(BannerAdsPosition::Top, 320, 90);
    app.sdk.Settle();
    EXPECT_THAT(app.TakeAdSignals(), ElementsAre("BannerAdLoaded(Banner)"));
    EXPECT_GT(StandIns::Card(AdFormat::Banner)->Find("Body")->Position().y, 0);
    Service().DestroyBannerAd();
    EXPECT_FALSE(StandIns::Card(AdFormat::Banner));
}

TEST_F(AdMobTest, AppSettingsAreCopiedFromAndToTheSdksAsset) {
    AdMobSettings settings;
    settings.LoadAdmobSetting();
    EXPECT_EQ(settings.mAndroidAppId, "placeholder-admob-app");

    std::shared_ptr<Asset> saved;
    // Saving hands the changed asset to this callback, where the test picks it up to see that the
    // new id was copied into it.
    settings.OnDataChange = [&](const std::shared_ptr<Asset>& asset) { saved = asset; };
    settings.mIOSAppId = "changed";
    settings.SaveAdmobSetting();
    EXPECT_EQ(AssetDatabase::Cast<AdMobSdkSettings>(saved)->mIOSAppId, "changed");
}

} // namespace
} // namespace Services

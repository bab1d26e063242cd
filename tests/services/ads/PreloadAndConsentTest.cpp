/*
 * Checks the timing and choice of preloaded ads, the binding of the fallback ad service, and when
 * the consent form appears. The tests build their own app, since the remote values go into its
 * constructor and have to be there before the start.
 */
#include "AdTest.h"
#include "platform/sdk/local/LocalConsent.h"
#include "platform/sdk/local/PlaceholderCard.h"
#include "services/ServiceInstallers.h"
#include "services/ads/DummyAdServices.h"
#include "services/ads/consent/ConsentInformation.h"

namespace Services {
namespace {

using Platform::LocalConsent;
using Platform::PlaceholderCard;
using Testing::ServicesApp;

// With "2" the requests come at about 0, 5 and 7 seconds, giving gaps of 5 and 2: the first wait
// still uses the local period. With "0" or "-3" the period is raised to one second, so the
// requests at 0, 5, 6 and 7 give 5, 1, 1.
TEST(PreloadAdService, ARemotePeriodAppliesFromTheSecondWaitAndIsAtLeastASecond) {
    for (const auto& [period, gaps] :
         std::map<std::string, std::vector<int>>{{"2", {5, 2}}, {"0", {5, 1, 1}}, {"-3", {5, 1, 1}}}) {
        ServicesApp app(fmt::format(R"({{"interval_load_ads": "{}"}})", period));
        // Without fill the format stays empty, so each pass has a reason to ask again.
        app.sdk.FallbackNetwork().formatOutcomes[AdFormat::Interstitial] = AdOutcome::NoFill;
        const Requests requests(app.sdk.FallbackNetwork(), AdFormat::Interstitial);
        app.Start();
        app.RunFor(7);
        EXPECT_EQ(requests.Gaps(), gaps) << period;
    }
}

TEST(PreloadAdService, AsksForTheListedPlacementsInsteadOfTheDefault) {
    ServicesApp app;
    app.AdSettings().AdMob.CustomInterstitialAdIds = {{AdPlacement::Quit, Unit("a")}, {AdPlacement::Pause, Unit("b")}};
    app.Start();
    std::vector<std::string> signals = app.TakeAdSignals();
    // Other formats load during the start too. Once they are removed, the exact match shows that
    // the listed placements load in list order and that no default is added.
    std::erase_if(signals, [](const std::string& signal) { return !signal.starts_with("Interstitial"); });
    EXPECT_THAT(signals, ElementsAre("InterstitialAdDownloaded(Quit)", "InterstitialAdDownloaded(Pause)"));
}

TEST(AdServiceInstaller, LeavesAFallbackThatIsBoundAlready) {
    Testing::TestApp app;
    app.Container().Bind<SignalBus>();
    // Must be bound before the installer runs, which then has to leave it as the only fallback.
    app.Container().Bind<DummyIBackFillService>().As<IBackFillAdsService>();
    AdServiceInstaller::InstallBindings(app.Container());
    EXPECT_EQ(app.Container().ResolveAll<IBackFillAdsService>().size(), 1u);
}

TEST(UmpConsentInformation, AsksNothingUnlessAFetchSwitchesItOn) {
    // Remote values that cannot be parsed count the same as an absent switch: no form takes the
    // screen.
    for (const char* remoteValues : {"{}", "not json"}) {
        ServicesApp app(remoteValues);
        app.Start();
        app.Get<IConsentInformation>().Request();
        app.sdk.Settle();
        EXPECT_FALSE(PlaceholderCard::IsScreenTaken()) << remoteValues;
    }
}

// Both requests wait for the fetch and lead to a single form. One tap on Agree is therefore enough
// to free the screen; a second form would still hold it.
TEST(UmpConsentInformation, RequestsMadeBeforeTheFetchShowTheFormOnce) {
    ServicesApp app(R"({"enable_ump": "true"})");
    app.Get<IConsentInformation>().Request();
    app.Get<IConsentInformation>().Request();
    app.Start();
    app.sdk.Tap("ConsentCard/Panel/Agree");
    app.sdk.Settle();
    EXPECT_FALSE(PlaceholderCard::IsScreenTaken());
    EXPECT_EQ(CurrentDevice().preferences.Committed().at(LocalConsent::answerKey), "granted");
}

TEST(UmpConsentInformation, LogsTheFirstErrorAndStops) {
    ServicesApp app(R"({"enable_ump": "true"})");
    app.Start();
    LocalConsent& consent = app.Get<LocalConsent>();
    // Stays set in both rounds. In the first, the update fails with "offline" and the form is not
    // reached, so "no form" is not logged; in the second the update succeeds and the form error is
    // the one reported.
    consent.formError = "no form";
    for (const std::optional<std::string>& updateError :
         {std::optional<std::string>("offline"), std::optional<std::string>()}) {
        consent.updateError = updateError;
        app.Get<IConsentInformation>().Request();
        app.sdk.Settle();
    }
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("offline", "no form"));
}

} // namespace
} // namespace Services

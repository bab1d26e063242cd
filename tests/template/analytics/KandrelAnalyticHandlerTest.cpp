/*
 * Checks which events and user properties the analytic handler sends for game and ad signals, and
 * in what order. Tests fire signals or call the data controllers, then read back the text that
 * reached a named sink. Reading also empties the sink, so each comparison covers only what
 * happened since the last one. ElementsAre makes order and completeness part of the test: one
 * extra event fails it.
 */
#include "template/analytics/KandrelAnalyticHandler.h"

#include "services/ads/AdSignals.h"
#include "services/analytics/AnalyticEvents.h"
#include "support/TemplateApp.h"
#include "template/ads/BreakAds.h"
#include "template/analytics/FenlaAnalyticEventFactory.h"
#include "template/analytics/events/PelmaEvents.h"
#include "template/analytics/events/TarvinEvents.h"

namespace Kandrel {
namespace {

using namespace testing;

// Doubled braces are literal braces to fmt. Sent("level_win", R"("level":2,"time":5)") gives
// level_win {"parameters":{"level":2,"time":5}}, and without parameters the inner object is empty.
std::string Sent(std::string_view name, std::string_view parameters = "") {
    return fmt::format(R"({} {{"parameters":{{{}}}}})", name, parameters);
}

// Values are quoted even when they are numbers: UserProperty("level_max", "1") gives level_max
// {"value":"1"}.
std::string UserProperty(std::string_view name, std::string_view value) {
    return fmt::format(R"({} {{"value":"{}"}})", name, value);
}

class AnalyticHandler : public Testing::TemplateTest {
protected:
    /// Leaves out what the launch itself sends.
    void SetUp() override {
        Launch();
        app->sdk->Settle();
        Fire<AppOpenClickedSignal>();
        // Each sink keeps its own list, so both have to be emptied before a test starts counting.
        Take();
        Take("appsflyer");
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Get<SignalBus>().Fire(signal);
    }

    // The steps give queued events time to reach the sink before it is read and emptied.
    std::vector<std::string> Take(const std::string& sink = "firebase") {
        app->Step(2);
        return app->sdk->TakeSent(sink);
    }
};

TEST_F(AnalyticHandler, ReportsAPlayedLevelAndItsFirstWinOnce) {
    auto& levels = Get<KandrelLevelDataController>();
    levels.PlayCurrentLevel();
    levels.PassCurrentLevel(42);
    EXPECT_THAT(Take(),
                ElementsAre(UserProperty("last_level", "1"), Sent("level_start", R"("level":1,"restart":"false")"),
                            Sent("play_level_1"), UserProperty("level_max", "1"),
                            Sent("level_passed", R"("level":1,"time_spent":42)"),
                            Sent("first_win", R"("level":1,"time_spent":42)")));

    // Replaying level 1 marks the start as a restart and sends no second first_win. The pass moves
    // on to level 2, so the loss and the skip report that level. A skip names its duration time,
    // not time_spent.
    levels.SelectLevel(1);
    levels.PlayCurrentLevel();
    levels.PassCurrentLevel(7);
    levels.LoseCurrentLevel(8);
    levels.SkipCurrentLevel(9);
    EXPECT_THAT(Take(), ElementsAre(Sent("level_start", R"("level":1,"restart":"true")"), Sent("play_level_1"),
                                    Sent("level_passed", R"("level":1,"time_spent":7)"),
                                    Sent("level_failed", R"("level":2,"time_spent":8)"),
                                    Sent("level_skipped", R"("level":2,"time":9)")));
}

TEST_F(AnalyticHandler, CurrencyTotalsTravelWithTheNextEvent) {
    Get<KandrelInventoryDataController>().AddCurrency(50);
    Get<KandrelInventoryDataController>().AddCurrency(-20);
    // A changed user property sends nothing by itself. Earned and spent are separate positive
    // totals, not the net 30, and they go out just ahead of the next event.
    EXPECT_THAT(Take(), IsEmpty());

    // The popup serves only as a source for some event, here EnterBreakAds.
    app->Await(Get<IScreenManager>().OpenScreen<BreakAdsPopupPresenter>());
    EXPECT_THAT(Take(), ElementsAre(UserProperty("total_earned", "50"), UserProperty("total_spent", "20"),
                                    Sent("EnterBreakAds")));
}

TEST_F(AnalyticHandler, DaysPlayedCountsCalendarDaysFromTheStoredFirstOpening) {
    // This absence holds only two whole days, so the expected 3 cannot come from dividing the
    // elapsed time.
    Relaunch(std::chrono::days(2) + std::chrono::hours(15));

    EXPECT_EQ(Get<IAnalyticServices>().UserProperties().Get<int>("days_played"), 3);
}

TEST_F(AnalyticHandler, ReportsTheStepsOfAnInterstitial) {
    Fire(InterstitialAdEligibleSignal{"Win"});
    Fire(InterstitialAdCalledSignal{"Win"});
    Fire(InterstitialAdDisplayedSignal{"Win"});
    Fire(InterstitialAdClickedSignal{"Win"});
    Fire(InterstitialAdClosedSignal{"Win"});

    const std::string_view place = R"("placememt":"Win")";
    // This tracker sends a property as its JSON text.
    const std::string_view quotedWin = R"(\"Win\")";
    // Five signals become seven events and two user properties. As the property text keeps its own
    // quotes, last_placement arrives as {"value":"\"Win\""}.
    EXPECT_THAT(Take(), ElementsAre(Sent("interstitial_ad_eligible", place), Sent("Interstitial_Eligible_Win"),
                                    Sent("interstitial_ad_called", place), UserProperty("last_placement", quotedWin),
                                    UserProperty("total_interstitial_ads", quotedWin),
                                    Sent("show_interstitial_ads", R"("internet_available":"true","placement":"Win")"),
                                    Sent("Interstitial_Displayed_Win"), Sent("interstitial_ad_clicked", place),
                                    Sent("interstitial_ads_success", R"("placement":"Win")")));
}

TEST_F(AnalyticHandler, EachTrackerGetsItsOwnViewOfARewardedAd) {
    Fire(RewardedAdOfferSignal{"Buy"});
    Fire(RewardedAdLoadedSignal{"Buy"});
    Fire(RewardedAdEligibleSignal{"Buy"});
    Fire(RewardedAdLoadClickedSignal{"Buy"});
    Fire(RewardedSkippedSignal{"Buy"});
    Fire(RewardedAdCompletedSignal{"Buy"});

    // Skipping and completing share one event name and differ only in result. An eligible ad gives
    // two events, one with the placement in its name.
    EXPECT_THAT(Take(), ElementsAre(Sent("ads_reward_offer", R"("placement":"Buy")"), Sent("ads_rewarded_downloaded"),
                                    Sent("ads_reward_eligible"), Sent("Rewarded_Eligible_Buy"),
                                    Sent("rewarded_ads_success", R"("placement":"Buy","result":"skip")"),
                                    Sent("rewarded_ads_success", R"("placement":"Buy","result":"success")")));
    // The same six signals are read again from the other sink, which got five entries of its own.
    EXPECT_THAT(Take("appsflyer"), AllOf(SizeIs(5), Contains(StartsWith("af_rewarded_api_called"))));
}

TEST_F(AnalyticHandler, APaidImpressionBecomesOneEvent) {
    // The fields are filled by position, and most are strings, so a swapped pair would still
    // compile. The expected text lists them in the same order.
    Fire(AdRevenueSignal{{{}, "sdk", "net", "unit", "INTER", "Win", "USD", 0.5}});

    EXPECT_THAT(Take(), ElementsAre(Sent("ad_impression",
                                         R"("ad_platform":"sdk","ad_source":"net","ad_unit_name":"unit",)"
                                         R"("ad_format":"INTER","placement":"Win","currency":"USD","value":0.5)")));
}

TEST_F(AnalyticHandler, AnotherPartnersRecordsAreSentByTheSameRule) {
    // Event and parameter names come from the record: AdsRewardFail becomes ads_reward_fail and
    // Placement becomes placement.
    Get<KandrelAnalyticHandler>().Track(Pelma::AdsRewardFail{.Placement = "Buy", .Message = "none"});
    Get<KandrelAnalyticHandler>().Track(Tarvin::LevelWin{.level = 2, .time = 5});

    EXPECT_THAT(Take(), ElementsAre(Sent("ads_reward_fail", R"("placement":"Buy","message":"none")"),
                                    Sent("level_win", R"("level":2,"time":5)")));
}

TEST_F(AnalyticHandler, ASecondEventSetStopsTheStart) {
    // SetUp has already launched once without this hook, so the extra binding affects only the
    // launch below. It adds a second factory beside the one the app has.
    settings.install = [](Container& container) {
        container.Bind<FenlaAnalyticEventFactory>().As<IAnalyticEventFactory>();
    };

    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::exception>(HasSubstr("More than one analytic event factory")));
}

} // namespace
} // namespace Kandrel

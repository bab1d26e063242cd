/*
 * Follows events from Track through the trackers to the exact text that Firebase and AppsFlyer are
 * sent, together with the user properties, sessions and name rules that shape it. Trackers receive
 * events over the signal bus and hold them until they are ready, so several tests call app.Step
 * before they look at the output. Reading a back end's records also removes them, which makes each
 * expectation cover only what was sent since the last read. Refusals are reported through the log,
 * whose errors are taken in the same way.
 */
#include <gmock/gmock.h>

#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/FirebaseAnalyticTracker.h"
#include "services/analytics/SessionController.h"
#include "support/ServicesApp.h"

namespace Services {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::ServicesApp;
using testing::StartsWith;

// Sent as its number in quotes, so Happy arrives as "1" and reordering the values would change
// what is reported.
enum class Mood { Calm, Happy };

// Has one member of each kind the trackers must convert: whole number, fraction, text, flag, enum,
// list and empty optional. DESCRIBE gives the members and their order in the record, and the names
// are sent in snake case, as in TimeSpent to time_spent.
struct LevelStart : IEvent {
    int Level = 3;
    float TimeSpent = 1.5f;
    std::string Doll = "Mavi";
    bool IsReplay = true;
    Mood DollMood = Mood::Happy;
    std::vector<int> Stars{1, 2};
    std::optional<int> Best;

    DESCRIBE(LevelStart, (IEvent), Level, TimeSpent, Doll, IsReplay, DollMood, Stars, Best)
};

class AnalyticsTest : public testing::Test {
protected:
    // Reads both back ends once to drop the records of the start, so that a test sees only its
    // own.
    void Start() {
        app.Start();
        Firebase();
        Appsflyer();
    }
    IAnalyticServices& Analytics() { return app.Get<IAnalyticServices>(); }
    // Removes what it returns, so a second call in a test gives only newer records.
    std::vector<std::string> Firebase() { return app.sdk.TakeSent("firebase"); }
    std::vector<std::string> Appsflyer() { return app.sdk.TakeSent("appsflyer"); }

    ServicesApp app;
};

TEST_F(AnalyticsTest, EventsWaitForTheStartAndTheFirstCarriesTheProperties) {
    // Starts the container but not the analytics service, so the level_up tracked next has to
    // wait. AppsFlyer is set up at this point already, while Firebase has been sent nothing.
    app.Container().Start();
    Analytics().Track(LevelUp{});
    EXPECT_THAT(Firebase(), IsEmpty());
    EXPECT_THAT(Appsflyer(), ElementsAre(R"(init_sdk {"app_id":"org.quillaro.game"})",
                                         R"(set_is_debug {"value":false})", "start_ad_revenue", "start_sdk"));
    Analytics().Start();
    // The second call must change nothing: game_launched and session_started are each expected
    // once.
    Analytics().Start();
    app.Step();

    const std::string id = app.Get<DeviceInfo>().InstallId();
    // The properties go out ahead of the first event, and the waiting level_up comes before the
    // events of the launch itself. Text properties are sent as JSON, hence the inner quotes. The
    // timestamp is in milliseconds: 1714557600000 is 10:00:00 UTC on 1 May 2024, the moment stored
    // below. first_launch is already "false" in session_started, because game_launched uses it up.
    EXPECT_THAT(Firebase(),
                ElementsAre(R"(device_locale {"value":"\"English\""})", StartsWith("device_model "),
                            R"(platform_name {"value":"\"Android\""})", R"(game_is_testflight {"value":"false"})",
                            R"(game_install_mode {"value":"\"unknown\""})",
                            R"(install_id {"value":"\")" + id + R"(\""})", R"(install_date {"value":"\"20240501\""})",
                            R"(install_timestamp {"value":"1714557600000.0"})", R"(install_age {"value":"0"})",
                            R"(level_up {"parameters":{}})",
                            R"(game_launched {"parameters":{"install_id":")" + id + R"(","first_launch":"true"}})",
                            R"(session_started {"parameters":{"install_id":")" + id + R"(","first_launch":"false"}})"));
    EXPECT_EQ(CurrentDevice().preferences.Committed().at("sdk.install_date"), "05/01/2024 10:00:00");
    // The next test starts from this same key to stand for a later launch, so under another key an
    // existing install would count as a first launch again.
    EXPECT_EQ(CurrentDevice().preferences.Committed().at("sdk.game_previously_lanched"), "1");
    EXPECT_EQ(app.log.Count("secret-dev-key"), 0);
}

// The test clock starts at 10:00:00 on 1 May 2024. An install at 10:00:01 on 21 April is one
// second short of ten days old, so the age is cut down to 9. A date that cannot be read gives age
// 0 and leaves the rest of the launch as usual.
TEST(DeviceInfo, ALaterLaunchKeepsTheInstallAndSurvivesADamagedDate) {
    for (const auto& [date, age] : std::map<std::string, int>{{"04/21/2024 10:00:01", 9}, {"yesterday", 0}}) {
        ServicesApp app(
            "{}", {.preferences = std::make_shared<Preferences>(Preferences::Values{
                       {"sdk.install_id", "abc"}, {"sdk.install_date", date}, {"sdk.game_previously_lanched", "1"}})});
        app.Start();
        EXPECT_EQ(app.Get<IAnalyticServices>().UserProperties().InstallAge.Get(), age);
        EXPECT_EQ(app.sdk.TakeSent("firebase", "event").at(0),
                  R"(game_launched {"parameters":{"install_id":"abc","first_launch":"false"}})");
    }
}

TEST_F(AnalyticsTest, EachTrackerSendsARecordInItsOwnWay) {
    // These names apply to AppsFlyer alone and can replace the name of an event as well as that of
    // a member; Firebase keeps level_start and doll.
    app.attributionNames->CustomEventKeys = {{"LevelStart", "af_level"}, {"Doll", "af_doll"}};
    Start();
    Analytics().Track(LevelStart{});
    // Firebase keeps numbers and plain text as they are and turns the other kinds into text, while
    // AppsFlyer gets every value as text, with strings in an extra pair of quotes.
    EXPECT_THAT(Firebase(), ElementsAre(R"(level_start {"parameters":{"level":3,"time_spent":1.5,"doll":"Mavi",)"
                                        R"("is_replay":"true","doll_mood":"1","stars":"[1,2]","best":"null"}})"));
    EXPECT_THAT(Appsflyer(),
                ElementsAre(R"(af_level {"parameters":{"level":"3","time_spent":"1.5","af_doll":"\"Mavi\"",)"
                            R"("is_replay":"true","doll_mood":"1","stars":"[1,2]","best":"null"}})"));
}

TEST_F(AnalyticsTest, ACustomEventIsSentAsItStands) {
    Start();
    Analytics().Track(CustomEvent{.EventName = "BannerShown", .EventProperties = ValueMap{{"OddKey", Box(2.5)}}});
    Analytics().Track(CustomEvent{.EventName = "bare"});
    // An event without a name is dropped by both trackers and logs no record in either list below.
    Analytics().Track(CustomEvent{});
    EXPECT_THAT(Firebase(), ElementsAre(R"(BannerShown {"parameters":{"OddKey":2.5}})", R"(bare {"parameters":{}})"));
    EXPECT_THAT(Appsflyer(),
                ElementsAre(R"(BannerShown {"parameters":{"OddKey":"2.5"}})", R"(bare {"parameters":{}})"));
}

TEST_F(AnalyticsTest, AnIgnoredEventStillDeliversThePropertiesThatChanged) {
    // The list holds back the event from AppsFlyer only; Firebase still sends service_status.
    app.attributionNames->IgnoreEvents = {typeid(ServiceStatus)};
    Start();
    UserProperties& properties = Analytics().UserProperties();
    properties.UserId.Set("abc");
    // Neither the repeated value nor the empty ones that follow count as a change, so user_id is
    // sent once, as "abc".
    properties.UserId.Set("abc");
    properties.UserId.Set(std::nullopt);
    properties.Set("UserId", std::optional<std::string>());
    properties.Set("LevelMax", 4);
    Analytics().Track(ServiceStatus{});
    // LevelMax and level_max name the same property, and 4 is the value it already has, so the
    // second event carries no further property record.
    properties.Set("level_max", 4);
    Analytics().Track(ServiceDidInit{{.ServiceName = "ads"}});

    EXPECT_THAT(Appsflyer(), ElementsAre(R"(set_customer_user_id {"value":"abc"})",
                                         R"(set_additional_data {"parameters":{"user_id":"\"abc\"","level_max":"4"}})",
                                         R"(service_did_init {"parameters":{"service_name":"\"ads\""}})"));
    EXPECT_THAT(Firebase(), ElementsAre(R"(set_user_id {"value":"abc"})", R"(user_id {"value":"\"abc\""})",
                                        R"(level_max {"value":"4"})", StartsWith("service_status "),
                                        StartsWith("service_did_init ")));

    // Reading a property as the wrong type gives that type's default and logs an error, but does
    // not throw.
    EXPECT_EQ(properties.Get<bool>("LevelMax"), false);
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("attempted to get level_max by wrong type bool"));
}

TEST_F(AnalyticsTest, AChangeOfLocationIsAnEvent) {
    Start();
    // The repeated "Home" makes no event, so three calls give two records. The first has no
    // earlier location and reports "null" as location_prev.
    for (const char* location : {"Home", "Home", "Diary"})
        Analytics().UserProperties().SetLocation(location);
    EXPECT_THAT(app.sdk.TakeSent("firebase", "event"),
                ElementsAre(R"(location_change {"parameters":{"location_next":"Home","location_prev":"null"}})",
                            R"(location_change {"parameters":{"location_next":"Diary","location_prev":"Home"}})"));
    EXPECT_EQ(Analytics().UserProperties().LocationPrev.Get(), "Home");
}

TEST_F(AnalyticsTest, OneTrackersRefusalDoesNotKeepTheEventFromTheOther) {
    // Gives Level the name that Doll already has in AppsFlyer. That tracker refuses the whole
    // event and does not send one value over the other, while Firebase, which does not use these
    // names, sends it.
    app.attributionNames->CustomEventKeys = {{"Level", "doll"}};
    Start();
    Analytics().Track(LevelStart{});
    EXPECT_THAT(Firebase(), ElementsAre(StartsWith("level_start ")));
    EXPECT_THAT(Appsflyer(), IsEmpty());

    // One character above the limit of 100 that Firebase allows for a value.
    const std::string longText(101, 'x');
    Analytics().Track(CustomEvent{.EventName = "1st_level"});
    Analytics().Track(CustomEvent{.EventName = "a", .EventProperties = ValueMap{{"bad-key", Box(1)}}});
    Analytics().Track(CustomEvent{.EventName = "b", .EventProperties = ValueMap{{"key", Box(longText)}}});
    EXPECT_THAT(Firebase(), IsEmpty());
    EXPECT_EQ(Appsflyer().size(), 3u);
    EXPECT_THAT(app.log.TakeErrors(),
                ElementsAre(HasSubstr("Two members of LevelStart are sent as 'doll'"),
                            "Firebase: Event name error: 1st_level Name does not start with letter",
                            "Parameter name error: [bad-key, 1] Name contains special characters",
                            "Parameter value error: " + longText + " Parameter too long"));
}

TEST_F(AnalyticsTest, AdRevenueGetsItsSourcesMediationCodeEvenWhenIgnored) {
    // Ignoring the type does not stop the separate revenue record, which must be the only thing
    // AppsFlyer gets for each source.
    app.attributionNames->IgnoreEvents = {typeid(AdsRevenueEvent)};
    Start();
    for (const auto& [source, code] :
         std::map<std::string, int>{{"admob_sdk", 1}, {"ironsource_sdk", 2}, {"engine_ads_sdk", 11}, {"mopub", 12}}) {
        Analytics().Track(AdsRevenueEvent{.AdsRevenueSourceId = source});
        EXPECT_THAT(Appsflyer(), ElementsAre(HasSubstr(fmt::format(R"("mediation":{},)", code))));
    }
}

TEST_F(AnalyticsTest, MoreThanTenMinutesOutOfFocusStartsANewSession) {
    Start();
    const SessionController& sessions = app.Get<SessionController>();
    const std::string first = sessions.SessionId();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    // Reports the records of one absence: losing focus, letting the clock run, and coming back.
    const auto leaveFor = [&](double seconds) {
        World::Current().NotifyFocus(false);
        Clock::Current().Advance(seconds);
        World::Current().NotifyFocus(true);
        return Firebase();
    };

    // Gaining focus without having lost it sends nothing, which is why the next list begins with
    // focus_out.
    World::Current().NotifyFocus(true);
    // The limit is 600 seconds: 599.99 keeps the session and sends focus_in, 600.01 replaces it
    // and sends session_started instead.
    EXPECT_THAT(leaveFor(599.99), ElementsAre(StartsWith("focus_out"), StartsWith("focus_in")));
    EXPECT_EQ(sessions.SessionId(), first);
    EXPECT_THAT(leaveFor(600.01), ElementsAre(StartsWith("focus_out"), StartsWith("session_started")));
    EXPECT_NE(sessions.SessionId(), first);
    // A clock that was set back while the game was away also starts a new session.
    EXPECT_THAT(leaveFor(-1), ElementsAre(StartsWith("focus_out"), StartsWith("session_started")));

    app.Step();
    Firebase();
    // With game time stopped, 61 seconds still bring two heartbeats, so their interval must not
    // depend on the time scale.
    Clock::Current().TimeScale = 0;
    app.RunFor(61);
    EXPECT_THAT(Firebase(), ElementsAre(StartsWith("heartbeat"), StartsWith("heartbeat")));
}

TEST(FirebaseExtension, GivesTheFirstRuleThatIsBroken) {
    using namespace FirebaseExtension;
    const std::map<std::string, std::string_view> reasons{
        {"LevelStart_2", Valid},
        {std::string(40, 'a'), Valid},
        {std::string(41, '1'), "Name is too long"},
        {"", "Name is null"},
        {"_level", "Name does not start with letter"},
        {"\u00e9cole", "Name contains special characters"},
        {"firebase_x", "Name is reserved from google"},
        {"google_", "Name is reserved from google"},
        {"ga_session", "Name is reserved from google"},
    };
    for (const auto& [name, reason] : reasons)
        EXPECT_EQ(IsNameValid(name), reason) << name;

    EXPECT_EQ(IsParameterValueValid({}), Valid);
    // The accented letter takes two bytes in UTF-8 but counts once, which makes exactly 100 and is
    // allowed. The symbol in the next line takes two UTF-16 units, so 99 + 2 = 101 is too long:
    // the limit counts UTF-16 units, not bytes or code points.
    EXPECT_EQ(IsParameterValueValid(Box(std::string(99, 'x') + "\u00e9")), Valid);
    EXPECT_EQ(IsParameterValueValid(Box(std::string(99, 'x') + "\U0001F380")), "Parameter too long");
}

// A tracker whose readiness is in the hands of the test: its setup returns without completing
// TrackerReady, which is made public for that purpose. It keeps just the names of the events that
// get through.
class SlowTracker final : public BaseTracker {
public:
    SlowTracker(SignalBus& bus, const AnalyticsEventCustomizationConfig& names) : BaseTracker(bus, names) {}

    using BaseTracker::TrackerReady;
    std::vector<std::string> events;

private:
    Task<> TrackerSetup() override { return {}; }
    void SetUserId(const std::string&) override {}
    void OnChangedProps(const ValueMap&) override {}
    void OnEvent(const std::string& name, const std::optional<ValueMap>&) override { events.push_back(name); }
};

TEST_F(AnalyticsTest, EventsWaitForASlowTrackerAndAreDroppedByACancelledOne) {
    Start();
    // Both trackers are made after the start and are not handed to the analytics service; they get
    // the events through the signal bus.
    SlowTracker slow(app.Get<SignalBus>(), *app.attributionNames);
    SlowTracker cancelled(app.Get<SignalBus>(), *app.attributionNames);
    Analytics().Track(LevelUp{});
    Analytics().Track(BannerShown{});
    EXPECT_THAT(slow.events, IsEmpty());

    slow.TrackerReady.SetResult(true);
    cancelled.TrackerReady.Cancel();
    // The waiting events are delivered on the next step, in the order they were tracked. A
    // cancelled tracker lets its own go without sending them.
    app.Step();
    EXPECT_THAT(slow.events, ElementsAre("level_up", "af_banner_shown"));
    EXPECT_THAT(cancelled.events, IsEmpty());
}

} // namespace
} // namespace Services

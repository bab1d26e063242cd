/*
 * Follows remote values from the fetched JSON texts through the typed getters up to the ad
 * settings that are filled from them. An app is given the text that its fetch will bring, Start
 * lets the fetch happen, and the getters then answer from it; before that, or when the fetch
 * fails, they give the caller's default. Because a default looks the same whatever its cause, the
 * tests of failures also read the log.
 */
#include <gmock/gmock.h>

#include "platform/sdk/local/LocalRemoteValues.h"
#include "services/ads/AdServicesConfig.h"
#include "services/ads/IAdServices.h"
#include "support/ServicesApp.h"

namespace Services {
namespace {

using Platform::LocalRemoteValues;
using testing::ElementsAre;
using Testing::ServicesApp;

TEST(RemoteConfig, TheGettersParseTheFetchedTexts) {
    ServicesApp app(R"({"caps": " TRUE ", "one": "1", "empty": "", "signed": " +42 ", "signs": "+-1", "half": "1.5",
                        "large": "2147483648", "grouped": "-1,234.5", "exponent": "2e3", "late comma": "1.2,5"})");
    const IRemoteConfig& remote = app.Get<IRemoteConfig>();
    // Read before Start, so nothing has been fetched and the default 7 comes back although the
    // text holds a "1" for this key.
    EXPECT_EQ(remote.GetRemoteConfigIntValue("one", 7), 7);
    app.Start();

    // The default passed in is false for "caps" and true for the others, the opposite of what each
    // present key must give. So "1" and the empty text are seen to be read as false and not to
    // fall back; "absent" alone gets its default.
    for (const auto& [key, value] :
         std::map<std::string, bool>{{"caps", true}, {"one", false}, {"empty", false}, {"absent", true}})
        EXPECT_EQ(remote.GetRemoteConfigBoolValue(key, key != "caps"), value) << key;
    // A 7 means that the text was refused: a key in another case, two signs, a fraction, nothing
    // at all, or 2147483648, which is one more than the largest int and is read by the long getter
    // below.
    for (const auto& [key, value] : std::map<std::string, int>{
             {"one", 1}, {"ONE", 7}, {"signed", 42}, {"signs", 7}, {"half", 7}, {"large", 7}, {"empty", 7}})
        EXPECT_EQ(remote.GetRemoteConfigIntValue(key, 7), value) << key;
    // Commas may group digits before the decimal point, so "-1,234.5" is -1234.5, but a comma
    // after the point makes the whole text unreadable and gives 7.
    for (const auto& [key, value] : std::map<std::string, float>{
             {"half", 1.5}, {"grouped", -1234.5}, {"exponent", 2000}, {"late comma", 7}, {"caps", 7}}) {
        EXPECT_EQ(remote.GetRemoteConfigDoubleValue(key, 7), value) << key;
        EXPECT_EQ(remote.GetRemoteConfigFloatValue(key, 7), value) << key;
    }
    EXPECT_EQ(remote.GetRemoteConfigLongValue("large", 7), 2147483648);
    EXPECT_EQ(remote.GetRemoteConfigStringValue("caps", "default"), " TRUE ");
    EXPECT_EQ(remote.GetRemoteConfigStringValue("absent", "default"), "default");
}

TEST(RemoteConfig, AnAfterFetchReadComesInALaterFrameUnlessItsOwnerHasDied) {
    ServicesApp app(R"({"lives": "3"})");
    std::vector<int> values;
    Scope scope;
    const auto read = [&] {
        app.Get<IRemoteConfig>().GetRemoteConfigIntValueAsync(
            scope, "lives", [&](int value) { values.push_back(value); }, 1);
    };
    read();
    app.Start();
    // The first read waited for the fetch and has been answered by now. This one finds the values
    // there but must still wait for the next frame, so the list holds a single 3 until Step.
    read();
    EXPECT_THAT(values, ElementsAre(3));
    app.Step();
    read();
    // The third read is pending when its scope is reset, so five more frames add nothing to the
    // two values.
    scope.Reset();
    app.Step(5);
    EXPECT_THAT(values, ElementsAre(3, 3));
}

TEST(RemoteConfig, AMalformedFileLeavesTheDefaultsForTheLaunch) {
    // The filler alone is maxBytes long, so the keys around it take the text over the limit. It is
    // well-formed JSON otherwise, which leaves its size as the one reason to refuse it.
    const std::string tooLarge =
        fmt::format(R"({{"enable_banner_ad": "false", "other": "{}"}})", std::string(LocalRemoteValues::maxBytes, 'a'));
    // The fourth text holds a good "false" for banner ads beside an object where a text belongs.
    // One bad value discards the whole file, so EnableBannerAd keeps its default, true.
    for (const std::string& text : {std::string(), std::string("null"), std::string("[]"),
                                    std::string(R"({"enable_banner_ad": "false", "other": {}})"), tooLarge}) {
        ServicesApp app(text);
        app.Start();
        EXPECT_EQ(app.log.Count(text == tooLarge ? "more than the" : "No remote values from"), 1) << text.substr(0, 30);
        EXPECT_FALSE(app.Get<MiscConfig>().IsFetchSucceeded) << text;
        EXPECT_TRUE(app.Get<AdServicesConfig>().EnableBannerAd) << text;
    }
}

TEST(RemoteConfig, AThrottledFetchIsNotTriedAgain) {
    ServicesApp app;
    app.Get<LocalRemoteValues>().throttledUntil = Calendar::UtcNow() + std::chrono::seconds(2);
    app.Start();
    // The throttle ends after two seconds and the run lasts ten, so a second attempt would have
    // had time to show in the log or in the result.
    app.RunFor(10);
    EXPECT_FALSE(app.Get<IRemoteConfig>().IsConfigFetchedSucceed());
    EXPECT_EQ(app.log.Count("Fetch throttled until 05/01/2024 10:00:02"), 1);
}

TEST(RemoteConfig, MissingDependenciesAreOneErrorAndNoFetch) {
    ServicesApp app;
    app.Get<LocalRemoteValues>().dependencyStatus = Platform::DependencyStatus::UnavailableOther;
    app.Start();
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("Could not resolve all Firebase dependencies: UnavailableOther"));
    EXPECT_EQ(app.log.Count("Fetch "), 0);
}

TEST(AdServicesConfig, TheFetchReplacesTheDefaultsUnderEachRowsMapping) {
    ServicesApp app(R"({"pace": "40", "interstitial_ad_interval": "99", "aoa_start_session": "soon",
                        "interstitial_ad_active_placements": "Win,, Home"})");
    auto& rows = app.Get<RemoteConfigSetting>().AdsRemoteConfigs;
    // Put first, this row is the one that is found for its key. It reads the remote key "pace",
    // with the blanks trimmed, and has 15 as its default; the fetched "99" stands under the
    // setting's own name, which the row does not map to, and is ignored.
    rows.insert(rows.begin(), {"interstitial_ad_interval", " pace ", "15"});
    // Starting the container alone leaves the fetch unanswered, so the defaults can be seen first;
    // Settle below brings the values in.
    app.Container().Start();
    const AdServicesConfig& config = app.Get<AdServicesConfig>();
    EXPECT_EQ(config.InterstitialAdInterval, 15);
    EXPECT_THAT(config.InterstitialAdActivePlacements, ElementsAre(""));

    app.sdk.Settle();
    EXPECT_EQ(config.InterstitialAdInterval, 40);
    // "soon" is no number, so the fetch leaves the default in place.
    EXPECT_EQ(config.AOAStartSession, 2);
    // The list is split at each comma and nothing is trimmed or dropped: "Win,, Home" gives three
    // parts, the second empty and the third with its leading blank.
    EXPECT_THAT(config.InterstitialAdActivePlacements, ElementsAre("Win", "", " Home"));
}

TEST(AdServicesConfig, TheShippedValuesLeaveOnlyRewardedAdsOnBeforeAnyAdIsReady) {
    ServicesApp app(std::nullopt);
    app.Container().Start();
    ASSERT_TRUE(app.RunUntil([&] { return app.Get<IAdServices>().IsAdsInitialized(); }));
    const AdServicesConfig& config = app.Get<AdServicesConfig>();
    EXPECT_FALSE(config.EnableBannerAd || config.EnableInterstitialAd || config.EnableMRECAd || config.EnableAOAAd);
    EXPECT_TRUE(config.EnableRewardedAd);
}

TEST(RemoteConfigHelpers, AMissingRowOrABadDefaultIsAnErrorAndReadsAsZero) {
    using namespace RemoteConfigHelpers;
    Testing::LogCapture log;
    RemoteConfigSetting setting;
    setting.GameRemoteConfigs = {{"speed", "speed", "fast"}, {"enable_ump", "enable_ump", "true"}};
    EXPECT_FALSE(GetBoolDefaultValue(setting, "enable_ump"));
    EXPECT_EQ(GetIntDefaultValue(setting, "speed"), 0);
    EXPECT_EQ(GetFloatRemoteValue(FirebaseRemoteConfigDummyManager(), setting, "size"), 0);
    // Both failures read as zero, so the log is what tells a default that cannot be parsed
    // ("fast") from a row that does not exist ("size").
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Can not parse int value from remote config key: speed",
                            "RemoteConfigSetting.GetRemoteConfig: Cannot find remote config with key: size"));
}

} // namespace
} // namespace Services

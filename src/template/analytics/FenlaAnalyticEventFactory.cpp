/*
 * Replaces some of the default records with ones from the Fenla and OZU sets, and fills the
 * AppsFlyer customisation. Occasions not overridden here, such as the app-open ones and the
 * interstitial's eligibility, still yield the base class's records. Two records need more than
 * their arguments: showing an ad asks the internet service, and starting a level asks the level
 * data.
 */
#include "template/analytics/FenlaAnalyticEventFactory.h"

#include "services/analytics/AnalyticEvents.h"
#include "template/analytics/events/FenlaEvents.h"
#include "template/analytics/events/OzuEvents.h"

namespace Kandrel {

// The base constructor runs first and subscribes to paid impressions, so that reporting is in
// place before the tables below are filled.
FenlaAnalyticEventFactory::FenlaAnalyticEventFactory(SignalBus& signalBus, IAnalyticServices& analyticServices,
                                                     IInternetService& internetService,
                                                     KandrelLevelDataController& levelDataController)
    : BaseAnalyticEventFactory(signalBus, analyticServices), internetService(internetService),
      levelDataController(levelDataController) {
    // Events are listed here by C++ type, so renaming a record breaks the build rather than
    // leaving a stale entry.
    AppsFlyerAnalyticsEventCustomizationConfig.IgnoreEvents = {typeid(GameStarted), typeid(OZU::AdInterClick),
                                                               typeid(OZU::AdInterFail), typeid(OZU::AdsRewardFail),
                                                               typeid(OZU::AdsRewardOffer)};
    // These keys are plain strings, so the compiler does not notice when one stops matching an
    // event's name.
    AppsFlyerAnalyticsEventCustomizationConfig.CustomEventKeys = {
        {"BannerShown", "af_banner_shown"},
        {"LevelComplete", "af_level_achieved"},
        {"AdInterLoad", "af_inters_api_called"},
        {"AdInterShow", "af_inters_displayed"},
        {"AdInterDownloaded", "af_inters_ad_eligible"},
        {"AdsRewardClick", "af_rewarded_ad_eligible"},
        {"AdsRewardedDownloaded", "af_rewarded_api_called"},
        {"AdsRewardShow", "af_rewarded_displayed"},
        {"AdsRewardComplete", "af_rewarded_ad_completed"},
    };
}

// The connection is queried as the record is built. The handler does this on the displayed signal,
// so the field describes that moment and not the time when the ad was requested.
AnyEvent FenlaAnalyticEventFactory::InterstitialShow(int, const std::string& place) const {
    return Fenla::ShowInterstitialAds{.internet_available = internetService.IsInternetAvailable(), .placement = place};
}

AnyEvent FenlaAnalyticEventFactory::InterstitialShowCompleted(int, const std::string& place) const {
    return Fenla::InterstitialAdsSuccess{.placement = place};
}

AnyEvent FenlaAnalyticEventFactory::RewardedVideoEligible(const std::string& place) const {
    return OZU::AdsRewardEligible{.placement = place};
}

AnyEvent FenlaAnalyticEventFactory::RewardedVideoOffer(const std::string& place) const {
    return OZU::AdsRewardOffer{.Placement = place};
}

// This record and the one for a called ad carry no placement, unlike their counterparts in the
// base class.
AnyEvent FenlaAnalyticEventFactory::RewardedVideoDownloaded(const std::string&) const {
    return OZU::AdsRewardedDownloaded{};
}

AnyEvent FenlaAnalyticEventFactory::RewardedVideoCalled(const std::string&) const {
    return OZU::AdsRewardedCalled{};
}

AnyEvent FenlaAnalyticEventFactory::RewardedVideoShow(int, const std::string& place) const {
    return Fenla::ShowRewardedAds{.internet_available = internetService.IsInternetAvailable(), .placement = place};
}

// One record covers both outcomes, where the base class uses two types: true gives "success" and
// false gives "skip".
AnyEvent FenlaAnalyticEventFactory::RewardedVideoShowCompleted(int, const std::string& place, bool isRewarded) const {
    return Fenla::RewardedAdsSuccess{.placement = place, .result = isRewarded ? "success" : "skip"};
}

AnyEvent FenlaAnalyticEventFactory::LevelLose(int level, int timeSpent, int) const {
    return Fenla::LevelFailed{.level = level, .time_spent = timeSpent};
}

// A start counts as a restart only if the stored status is already Passed. Replaying a passed
// level 5 gives true, while another try at a level that was lost but not yet passed gives false.
// The gold is not reported.
AnyEvent FenlaAnalyticEventFactory::LevelStart(int level, int) const {
    return Fenla::LevelStart{
        .level = level, .restart = levelDataController.GetLevelData(level).LevelStatus == LevelData::Status::Passed};
}

// FirstWin is not overridden, so a first win gives this record followed by the base class's
// FirstWin.
AnyEvent FenlaAnalyticEventFactory::LevelWin(int level, int timeSpent, int) const {
    return Fenla::LevelPassed{.level = level, .time_spent = timeSpent};
}

AnyEvent FenlaAnalyticEventFactory::LevelSkipped(int level, int timeSpent) const {
    return OZU::LevelSkipped{.Level = level, .Time = timeSpent};
}

} // namespace Kandrel

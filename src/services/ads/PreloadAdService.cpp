/*
 * Keeps interstitial and rewarded ads loaded in every bound `IAdLoadService`. A loop goes through
 * the listed placements at an interval, and between its rounds the signals refill the placement
 * that was just used. Both ways ask whether an ad is ready before they request one.
 */
#include "services/ads/PreloadAdService.h"

#include "engine/core/Log.h"
#include "services/ads/AdSignals.h"
#include "services/ads/ThirdPartiesConfig.h"

namespace Services {
namespace {

// Pointers to members let one piece of code serve both formats. The three must belong to the same
// format, or the check would be made on one kind of ad and the load on another.
struct PreloadedFormat {
    Dictionary_AdPlacement_AdId AdNetworkSettings::* customIds;
    bool (IAdLoadService::*isReady)(const std::string&) const;
    void (IAdLoadService::*load)(const std::string&);

    void LoadUnlessReady(IAdLoadService& service, const std::string& place) const {
        if (!(service.*isReady)(place))
            (service.*load)(place);
    }

    /// The listed placements; the default one only when none is listed.
    void LoadAll(IAdLoadService& service) const {
        const Dictionary_AdPlacement_AdId& ids = service.AdNetworkSettings().*customIds;
        // With no ids there is one request, for the empty name; with two ids there are up to two,
        // and none for the default.
        if (ids.empty())
            LoadUnlessReady(service, AdPlacement::Default.Name());
        for (const auto& [placement, id] : ids)
            LoadUnlessReady(service, placement.Name());
    }
};

constexpr PreloadedFormat interstitial{&AdNetworkSettings::CustomInterstitialAdIds,
                                       &IAdLoadService::IsInterstitialAdReady, &IAdLoadService::LoadInterstitialAd};
constexpr PreloadedFormat rewarded{&AdNetworkSettings::CustomRewardedAdIds, &IAdLoadService::IsRewardedAdReady,
                                   &IAdLoadService::LoadRewardAds};

} // namespace

void PreloadAdService::Initialize() {
    // The loop never ends, so it is started without being waited for and the subscriptions below
    // are still made.
    LoadAdsInterval();
    const auto reload = [this](PreloadedFormat format) {
        // `format` is captured by value because the parameter is gone by the time a signal
        // arrives.
        return [this, format](const BaseAdsSignal& signal) {
            for (IAdLoadService* service : adLoadServices)
                format.LoadUnlessReady(*service, signal.Placement);
        };
    };
    signalBus.Subscribe<RewardedAdCompletedSignal>(*this, reload(rewarded));
    signalBus.Subscribe<RewardedSkippedSignal>(*this, reload(rewarded));
    signalBus.Subscribe<InterstitialAdClosedSignal>(*this, reload(interstitial));
}

Task<> PreloadAdService::LoadAdsInterval() {
    for (;;) {
        Log::Info("load ads interval");
        for (IAdLoadService* service : adLoadServices) {
            interstitial.LoadAll(*service);
            rewarded.LoadAll(*service);
        }
        // At least one second, since an interval of 0 would leave no pause between rounds: 0 waits
        // 1, 30 waits 30. The setting is read anew in each round, so a fetched value counts from
        // the next wait on.
        co_await Delay(std::max(adServicesConfig.IntervalLoadAds, 1));
    }
}

} // namespace Services

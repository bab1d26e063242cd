#pragma once

#include "template/records/KandrelRecords.h"

namespace Kandrel {

/// Counts the ads that a network was asked to show, whether or not they were watched to the end.
class KandrelAdsController final : public IKandrelControllerData {
public:
    explicit KandrelAdsController(KandrelAdsData& data) : data(data) {}

    int WatchInterstitialAds() const { return data.WatchedInterstitialAds; }
    int WatchRewardedAds() const { return data.WatchedRewardedAds; }
    void UpdateWatchedInterstitialAds() { ++data.WatchedInterstitialAds; }
    void UpdateWatchedRewardedAds() { ++data.WatchedRewardedAds; }

private:
    KandrelAdsData& data;

    DESCRIBE(KandrelAdsController, (IKandrelControllerData))
};

} // namespace Kandrel

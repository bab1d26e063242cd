#pragma once

#include <functional>

#include "services/ads/AdTypes.h"

namespace Services {

struct AdNetworkSettings;

// A `place` is the name of an `AdPlacement`. Ask whether an ad is ready before showing it.

/// The main ad network. What becomes of a show is told by the signals of AdSignals.h.
class IAdServices {
public:
    virtual ~IAdServices() = default;

    virtual void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) = 0;
    virtual void HideBannedAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual bool IsInterstitialAdReady(const std::string& place) const = 0;
    virtual void ShowInterstitialAd(const std::string& place) = 0;
    virtual bool IsRewardedAdReady(const std::string& place) const = 0;
    /// `onCompleted`, which may be empty, runs only when the reward was earned.
    virtual void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted) = 0;
    virtual bool IsAdsInitialized() const = 0;
};

/// App-open ads. Every network binds one, the preferred network first.
class IAOAAdService {
public:
    virtual ~IAOAAdService() = default;

    virtual bool IsAOAReady() const = 0;
    virtual void ShowAOAAds() = 0;
};

/// Medium rectangles. Every network binds one, the preferred network first. A position that the network does not
/// serve throws `std::out_of_range`, except in `IsMRECReady`.
class IMRECAdService {
public:
    virtual ~IMRECAdService() = default;

    virtual void ShowMREC(AdViewPosition adViewPosition) = 0;
    virtual void HideMREC(AdViewPosition adViewPosition) = 0;
    virtual void StopMRECAutoRefresh(AdViewPosition adViewPosition) = 0;
    virtual void StartMRECAutoRefresh(AdViewPosition adViewPosition) = 0;
    virtual void LoadMREC(AdViewPosition adViewPosition) = 0;
    virtual bool IsMRECReady(AdViewPosition adViewPosition) const = 0;
    virtual void HideAllMREC() = 0;
};

/// The interstitial to fall back on when the main network has none.
class IBackFillAdsService {
public:
    virtual ~IBackFillAdsService() = default;

    virtual bool IsInterstitialAdReady(const std::string& place) const = 0;
    virtual void ShowInterstitialAd(const std::string& place) = 0;
    virtual void LoadInterstitialAd(const std::string& place) = 0;
};

/// What a network offers to the preloader.
class IAdLoadService {
public:
    virtual ~IAdLoadService() = default;

    virtual const Services::AdNetworkSettings& AdNetworkSettings() const = 0;
    virtual bool IsRewardedAdReady(const std::string& place) const = 0;
    virtual bool IsInterstitialAdReady(const std::string& place) const = 0;
    virtual void LoadRewardAds(const std::string& place) = 0;
    virtual void LoadInterstitialAd(const std::string& place) = 0;
};

/// Marks a service that reports paid impressions. Every registered one is created at start.
class IAdRevenueTracker {
public:
    virtual ~IAdRevenueTracker() = default;
};

} // namespace Services

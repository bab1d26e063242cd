/*
 * Holds the plain values that the ad services pass around: positions, sizes, details of an ad or
 * an error, networks and consent. The order of the enumerators matters, since positions index the
 * anchor tables and the smaller network enums repeat the numbers of `AdNetwork`.
 */
#pragma once

#include <string>

#include "engine/core/Describe.h"

namespace Services {

// A new position needs an entry at the same place in `bannerAnchors`: `TopRight` is 3 and picks
// the fourth anchor.
BOOST_DEFINE_ENUM_CLASS(BannerAdsPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)

/// Where a medium rectangle sits on the screen.
BOOST_DEFINE_ENUM_CLASS(AdViewPosition, TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft,
                        BottomCenter, BottomRight)

struct BannerSize {
    int width = 0;
    int height = 0;

    bool operator==(const BannerSize&) const = default;
};

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;
    std::string RevenuePrecision;
    std::string DspName;
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

BOOST_DEFINE_ENUM_CLASS(AdNetwork, None, AdColony, AdMob, AppLovin, AudienceNetwork, Chartboost, FairBid, IronSource,
                        TapJoy, EngineAds, Vungle)

// The networks that offer each format, under their `AdNetwork` numbers.
enum class BannerAdNetwork {
    None,
    AdColony,
    AdMob,
    AppLovin,
    AudienceNetwork,
    // Skips 5, which is `Chartboost` in `AdNetwork`; `IronSource` then follows as 7.
    FairBid = 6,
    IronSource,
    // Skips 8, which is `TapJoy`, and leaves `Vungle` at 10 as in `AdNetwork`.
    EngineAds = 9,
    Vungle
};
using InterstitialAdNetwork = AdNetwork;
using RewardedAdNetwork = AdNetwork;
// `AdMob` keeps its number 2, so 1 has no name here.
enum class RewardedInterstitialAdNetwork { None, AdMob = 2 };

enum class ConsentStatus { Unknown, Granted, Revoked };

} // namespace Services

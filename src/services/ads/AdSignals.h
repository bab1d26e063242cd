/*
 * Defines the signals that report what happens to an ad, plus one for the state of the app. The
 * type of a signal says what happened and its fields say where, so listeners subscribe by type.
 * `AdSignals` gathers the ad signals for the installer, which declares them from that list; a new
 * one has to be added there as well as defined.
 */
#pragma once

#include <string>

#include <boost/mp11/list.hpp>

namespace Services {

/// One step in the life of an ad: `Fire(InterstitialAdCalledSignal{place})`.
struct BaseAdsSignal {
    /// Depends on who fires: the caller's placement name, the network's own placement text, a unit id, or nothing.
    std::string Placement;
};

/// `Fire(RewardedAdLoadFailedSignal{{place, message}})`.
struct AdLoadFailure : BaseAdsSignal {
    // With this constructor a failure cannot be made without both texts. The signals built on it
    // inherit no constructor, hence the double braces: the inner pair makes this base, the outer
    // pair the signal.
    AdLoadFailure(std::string placement, std::string message)
        : BaseAdsSignal{std::move(placement)}, Message(std::move(message)) {}

    std::string Message;
};

// The signals add no members, so one handler that takes a `const BaseAdsSignal&` can serve several
// of them, as the preloader's does.
struct BannerAdPresentedSignal : BaseAdsSignal {};
struct BannerAdDismissedSignal : BaseAdsSignal {};
struct BannerAdLoadedSignal : BaseAdsSignal {};
struct BannerAdLoadFailedSignal : AdLoadFailure {};
struct BannerAdClickedSignal : BaseAdsSignal {};

struct MRecAdLoadedSignal : BaseAdsSignal {};
// Carries the placement only, unlike the banner's load failure, which has a message too.
struct MRecAdLoadFailedSignal : BaseAdsSignal {};
struct MRecAdClickedSignal : BaseAdsSignal {};
struct MRecAdDisplayedSignal : BaseAdsSignal {};
struct MRecAdDismissedSignal : BaseAdsSignal {};

struct InterstitialAdDownloadedSignal : BaseAdsSignal {};
// Has a message and needs the inner braces; the display failure below takes just a placement.
struct InterstitialAdLoadFailedSignal : AdLoadFailure {};
struct InterstitialAdClickedSignal : BaseAdsSignal {};
struct InterstitialAdDisplayedFailedSignal : BaseAdsSignal {};
struct InterstitialAdDisplayedSignal : BaseAdsSignal {};
// Makes the preloader load an interstitial again, with `Placement` as the place. The text the
// sender puts in therefore decides which placement is refilled.
struct InterstitialAdClosedSignal : BaseAdsSignal {};
struct InterstitialAdCalledSignal : BaseAdsSignal {};
struct InterstitialAdEligibleSignal : BaseAdsSignal {};

// Spelt with "Rewarded", while the next three begin with "Reward", so a search for one spelling
// misses the other.
struct RewardedInterstitialAdCompletedSignal : BaseAdsSignal {};
struct RewardInterstitialAdSkippedSignal : BaseAdsSignal {};
struct RewardInterstitialAdCalledSignal : BaseAdsSignal {};
struct RewardInterstitialAdClosedSignal : BaseAdsSignal {};

struct RewardedAdLoadedSignal : BaseAdsSignal {};
struct RewardedAdLoadFailedSignal : AdLoadFailure {};
struct RewardedAdLoadClickedSignal : BaseAdsSignal {};
struct RewardedAdDisplayedSignal : BaseAdsSignal {};
// This signal and `RewardedSkippedSignal` are the two that make the preloader refill a rewarded
// ad. `RewardedAdClosedSignal` does not, so a sender that fires only that one leaves the refill to
// the interval loop.
struct RewardedAdCompletedSignal : BaseAdsSignal {};
struct RewardedSkippedSignal : BaseAdsSignal {};
struct RewardedAdEligibleSignal : BaseAdsSignal {};
struct RewardedAdCalledSignal : BaseAdsSignal {};
struct RewardedAdOfferSignal : BaseAdsSignal {};
struct RewardedAdClosedSignal : BaseAdsSignal {};
struct RewardedAdShowFailedSignal : BaseAdsSignal {};

struct AppOpenFullScreenContentOpenedSignal : BaseAdsSignal {};
// The app-open failures, this one and `AppOpenLoadFailedSignal`, have no message field.
struct AppOpenFullScreenContentFailedSignal : BaseAdsSignal {};
struct AppOpenFullScreenContentClosedSignal : BaseAdsSignal {};
struct AppOpenLoadedSignal : BaseAdsSignal {};
struct AppOpenLoadFailedSignal : BaseAdsSignal {};
struct AppOpenEligibleSignal : BaseAdsSignal {};
struct AppOpenCalledSignal : BaseAdsSignal {};
struct AppOpenClickedSignal : BaseAdsSignal {};

using AdSignals = boost::mp11::mp_list<
    BannerAdPresentedSignal, BannerAdDismissedSignal, BannerAdLoadedSignal, BannerAdLoadFailedSignal,
    BannerAdClickedSignal, MRecAdLoadedSignal, MRecAdLoadFailedSignal, MRecAdClickedSignal, MRecAdDisplayedSignal,
    MRecAdDismissedSignal, InterstitialAdDownloadedSignal, InterstitialAdLoadFailedSignal, InterstitialAdClickedSignal,
    InterstitialAdDisplayedFailedSignal, InterstitialAdDisplayedSignal, InterstitialAdClosedSignal,
    InterstitialAdCalledSignal, InterstitialAdEligibleSignal, RewardedInterstitialAdCompletedSignal,
    RewardInterstitialAdSkippedSignal, RewardInterstitialAdCalledSignal, RewardInterstitialAdClosedSignal,
    RewardedAdLoadedSignal, RewardedAdLoadFailedSignal, RewardedAdLoadClickedSignal, RewardedAdDisplayedSignal,
    RewardedAdCompletedSignal, RewardedSkippedSignal, RewardedAdEligibleSignal, RewardedAdCalledSignal,
    RewardedAdOfferSignal, RewardedAdClosedSignal, RewardedAdShowFailedSignal, AppOpenFullScreenContentOpenedSignal,
    AppOpenFullScreenContentFailedSignal, AppOpenFullScreenContentClosedSignal, AppOpenLoadedSignal,
    AppOpenLoadFailedSignal, AppOpenEligibleSignal, AppOpenCalledSignal, AppOpenClickedSignal>;

// Has no placement and is not derived from `BaseAdsSignal`, so it stays out of the list above and
// a handler for ad signals cannot take it.
struct AppStateChangeSignal {
    bool IsBackground = false;
};

} // namespace Services

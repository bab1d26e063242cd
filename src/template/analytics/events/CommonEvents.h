/*
 * Plain value records for level, currency, tutorial, building and ad events, each a struct derived
 * from IEvent. Those made with EVENT_RECORD have zero-initialised fields and a description that
 * lists them in the order written here. The AppOpen records are written out by hand because they
 * have no fields to list.
 */
#pragma once

#include "template/analytics/events/EventRecord.h"

/// The records of the default event set.
namespace Kandrel::CommonEvents {

EVENT_RECORD(InterstitialAdEligible, (std::string, placememt));
// Of the interstitial and rewarded ad records, the two Displayed ones also carry the level; the
// others carry one string.
EVENT_RECORD(InterstitialAdDisplayed, (std::string, placememt), (int, level));
EVENT_RECORD(InterstitialAdClosed, (std::string, placememt));
EVENT_RECORD(InterstitialAdDisplayedFailed, (std::string, placememt));
EVENT_RECORD(InterstitialAdClicked, (std::string, placememt));
EVENT_RECORD(InterstitialAdDownloaded, (std::string, placememt));
EVENT_RECORD(InterstitialAdLoadFailed, (std::string, placememt));
EVENT_RECORD(InterstitialAdCalled, (std::string, placememt));

EVENT_RECORD(RewardedAdEligible, (std::string, placememt));
EVENT_RECORD(RewardedAdOffer, (std::string, placememt));
EVENT_RECORD(RewardedAdLoaded, (std::string, placememt));
EVENT_RECORD(RewardedAdCalled, (std::string, placememt));
EVENT_RECORD(RewardedAdDisplayed, (std::string, placememt), (int, level));
EVENT_RECORD(RewardedAdCompleted, (std::string, placememt));
EVENT_RECORD(RewardedSkipped, (std::string, placememt));
EVENT_RECORD(RewardedAdLoadFailed, (std::string, placememt));
EVENT_RECORD(RewardedAdLoadClicked, (std::string, placememt));

struct AppOpenCalled : IEvent {};
struct AppOpenEligible : IEvent {};
struct AppOpenLoadFailed : IEvent {};
struct AppOpenLoaded : IEvent {};
struct AppOpenFullScreenContentClosed : IEvent {};
struct AppOpenFullScreenContentFailed : IEvent {};
struct AppOpenFullScreenContentOpened : IEvent {};
struct AppOpenClicked : IEvent {};

EVENT_RECORD(LevelStart, (int, level), (int, gold));
EVENT_RECORD(LevelWin, (int, level), (int, timeSpent));
EVENT_RECORD(LevelLose, (int, level), (int, timeSpent));
// Has the same fields as LevelWin but is a type of its own, so code that picks by type can tell
// the two apart.
EVENT_RECORD(FirstWin, (int, level), (int, timeSpent));
EVENT_RECORD(LevelSkipped, (int, level), (int, timeSpent));

// The amount is 64 bits wide, so an int balance change fits without loss. The name and the source
// are both strings, so swapping them still compiles.
EVENT_RECORD(EarnVirtualCurrency, (std::string, virtualCurrencyName), (std::int64_t, value), (std::string, source));
EVENT_RECORD(SpendVirtualCurrency, (std::string, virtualCurrencyName), (std::int64_t, value), (std::string, itemName));
EVENT_RECORD(TutorialCompletion, (bool, success), (std::string, tutorialId));
EVENT_RECORD(BuildingUnlock, (bool, success));

} // namespace Kandrel::CommonEvents

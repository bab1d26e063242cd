/*
 * Combines ad records of its own with the whole Fenla set. The using declarations make
 * Pelma::LevelStart and Fenla::LevelStart the same type, so code that picks by type cannot tell
 * them apart, whereas the structs declared here are distinct even where OZU has the same name.
 */
#pragma once

#include "template/analytics/events/FenlaEvents.h"

/// Another partner's records, for which this game has no event set.
namespace Kandrel::Pelma {

struct AdInterRequest : IEvent {};
// Carries a placement, while OZU::AdInterCalled has no fields.
EVENT_RECORD(AdInterCalled, (std::string, Placement));
EVENT_RECORD(AdInterClick, (std::string, Placement));
EVENT_RECORD(AdInterLoad, (std::string, Placement));
EVENT_RECORD(AdInterShow, (std::string, Placement));
EVENT_RECORD(AdInterFail, (std::string, errormsg));

struct AdsRewardedLoaded : IEvent {};
EVENT_RECORD(AdsRewardClick, (std::string, Placement));
EVENT_RECORD(AdsRewardComplete, (std::string, Placement));
EVENT_RECORD(AdsRewardedCalled, (std::string, Placement));
EVENT_RECORD(AdsRewardOffer, (std::string, Placement));
EVENT_RECORD(AdsRewardShow, (std::string, Placement));
EVENT_RECORD(AdsRewardFail, (std::string, Placement), (std::string, Message));

EVENT_RECORD(LevelSkipped, (int, Level), (int, Time));

// This partner takes these exactly as Fenla does.
using Fenla::ButtonClick;
using Fenla::InterstitialAdsSuccess;
using Fenla::LevelFailed;
using Fenla::LevelPassed;
using Fenla::LevelStart;
using Fenla::RewardedAdsSuccess;
using Fenla::ShowInterstitialAds;
using Fenla::ShowRewardedAds;
using Fenla::UIAppear;

} // namespace Kandrel::Pelma

/*
 * Declares button, screen, level and ad records with snake_case field names. The Pelma set pulls
 * in every one of them through using declarations, so a field changed here changes there too.
 */
#pragma once

#include "template/analytics/events/EventRecord.h"

/// The records of the partner that this game is built for.
namespace Kandrel::Fenla {

EVENT_RECORD(ButtonClick, (std::string, screen_name), (std::string, name));
EVENT_RECORD(UIAppear, (std::string, screen_name), (std::string, name));

EVENT_RECORD(LevelStart, (int, level), (bool, restart));
EVENT_RECORD(LevelFailed, (int, level), (int, time_spent));
EVENT_RECORD(LevelPassed, (int, level), (int, time_spent));

EVENT_RECORD(ShowInterstitialAds, (bool, internet_available), (std::string, placement));
EVENT_RECORD(ShowRewardedAds, (bool, internet_available), (std::string, placement));
EVENT_RECORD(InterstitialAdsSuccess, (std::string, placement));
// Unlike its interstitial counterpart, this also carries a result string.
EVENT_RECORD(RewardedAdsSuccess, (std::string, placement), (std::string, result));

} // namespace Kandrel::Fenla

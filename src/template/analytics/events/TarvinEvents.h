#pragma once

#include "template/analytics/events/EventRecord.h"

/// Another partner's records, for which this game has no event set.
namespace Kandrel::Tarvin {

EVENT_RECORD(InterstitialShow, (int, level), (std::string, placement));
EVENT_RECORD(RewardedVideoShow, (int, level), (std::string, placement));
EVENT_RECORD(InterstitialShowCompleted, (std::string, placement));
EVENT_RECORD(RewardedAdsShowCompleted, (std::string, placement), (std::string, result));

EVENT_RECORD(LevelStart, (int, level));
EVENT_RECORD(LevelWin, (int, level), (int, time));
EVENT_RECORD(LevelLose, (int, level), (int, time));
EVENT_RECORD(LevelSkipped, (int, level), (int, time));

} // namespace Kandrel::Tarvin

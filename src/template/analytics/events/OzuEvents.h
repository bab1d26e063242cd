/*
 * Declares ad, level, currency, tutorial and building records, mostly with capitalised field
 * names. Several share a type name with the Common or Fenla sets but differ in fields, so the
 * namespace decides which one is built.
 */
#pragma once

#include "template/analytics/events/EventRecord.h"

/// Another partner's records. The Fenla set borrows a few.
namespace Kandrel::OZU {

struct AdInterCalled : IEvent {};
struct AdInterDownloaded : IEvent {};
EVENT_RECORD(AdInterClick, (std::string, Placement));
EVENT_RECORD(AdInterLoad, (std::string, Placement));
EVENT_RECORD(AdInterShow, (std::string, Placement));
EVENT_RECORD(AdInterFail, (std::string, errormsg));
// The field is lower-case here and capitalised in AdInterShow; to a back end these are two
// different parameter names.
EVENT_RECORD(AdsIntersEligible, (std::string, placement));

/// Undescribed on purpose: it is sent without parameters.
struct AdsRewardEligible : IEvent {
    std::string placement;
};
struct AdsRewardedDownloaded : IEvent {};
struct AdsRewardedCalled : IEvent {};
EVENT_RECORD(AdsRewardOffer, (std::string, Placement));
EVENT_RECORD(AdsRewardClick, (std::string, Placement));
EVENT_RECORD(AdsRewardComplete, (std::string, Placement));
EVENT_RECORD(AdsRewardShow, (std::string, Placement));
EVENT_RECORD(AdsRewardFail, (std::string, Placement), (std::string, Message));

EVENT_RECORD(LevelStart, (int, Level), (int, Gold));
EVENT_RECORD(LevelComplete, (int, Level), (int, TimeSpent));
EVENT_RECORD(LevelAchieved, (int, Level), (int, TimeSpent));
// The time is called TimeSpent, TimeCount or Time depending on the record. Making them uniform
// would rename what is sent.
EVENT_RECORD(LevelFail, (int, Level), (int, TimeCount));
EVENT_RECORD(LevelSkipped, (int, Level), (int, Time));

EVENT_RECORD(EarnVirtualCurrency, (std::string, VirtualCurrencyName), (std::int64_t, Value), (std::string, Source));
EVENT_RECORD(SpendVirtualCurrency, (std::string, VirtualCurrencyName), (std::int64_t, Value), (std::string, ItemName));
EVENT_RECORD(GameTutorialCompletion, (bool, Success), (std::string, TutorialId));
EVENT_RECORD(BuildingUnlock, (bool, IsSuccess));

} // namespace Kandrel::OZU

#pragma once

#include "template/controllers/KandrelInventoryDataController.h"
#include "template/internet/IInternetService.h"

namespace Kandrel {

/// The login-reward cycle: one row of the table unlocks every 24 hours, and a new cycle follows the last.
class KandrelDailyRewardController final : public IKandrelControllerData {
public:
    KandrelDailyRewardController(IInternetService& internet, KandrelDailyRewardData& data,
                                 KandrelDailyRewardBlueprint& days, KandrelInventoryDataController& inventory,
                                 KandrelFlyingAnimationController& flyingAnimation)
        : internet(internet), data(data), days(days), inventory(inventory), flyingAnimation(flyingAnimation) {}

    /// Unlocks at most one day, however long the player was away. It never waits, so checks cannot overlap.
    void CheckRewardStatus();
    /// Starts a cycle with day 1 unlocked.
    void InitRewardStatus(DateTime currentTime);
    /// Claims every unlocked day. Coins fly from the day's cell, by status index, and all is paid when they land.
    void ClaimAllAvailableReward(const OrderedMap<int, Ref<RectTransform>>& dailyIndexToRectTransform);

    bool CanClaimReward() const;
    /// -1 when there is none.
    int FindFirstLockedDayIndex() const;
    /// The index of the day that was unlocked last.
    int GetCurrentDayIndex() const;
    /// `day` counts from 1. A day that the table has gained since the cycle began is locked.
    RewardStatus GetDateRewardStatus(int day) const;
    DateTime GetFirstTimeOpenedDate() const { return data.FirstTimeOpenedDate; }

private:
    IInternetService& internet;
    KandrelDailyRewardData& data;
    const KandrelDailyRewardBlueprint& days;
    KandrelInventoryDataController& inventory;
    KandrelFlyingAnimationController& flyingAnimation;

    DESCRIBE(KandrelDailyRewardController, (IKandrelControllerData))
};

} // namespace Kandrel

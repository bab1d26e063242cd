/*
 * Runs the cycle of daily rewards on a list of statuses, where index 0 stands for day 1 of the
 * table. A check on a new day unlocks the next locked day, or starts the cycle again once all days
 * are claimed. Claiming marks the unlocked days, adds up their rewards and hands the total to the
 * inventory together with the coin animation to wait for.
 */
#include "template/daily_reward/KandrelDailyRewardController.h"

#include "foundation/collections/ListExtensions.h"
#include "template/utilities/Saturate.h"
#include "template/widgets/KandrelCurrencyView.h"

namespace Kandrel {

using enum RewardStatus;

void KandrelDailyRewardController::CheckRewardStatus() {
    const DateTime now = Calendar::Now();
    if (!internet.IsDifferentDay(data.LastRewardedDate, now))
        return;
    if (const int next = FindFirstLockedDayIndex(); next != -1) {
        data.RewardStatus[next] = Unlocked;
        data.LastRewardedDate = now;
    } else if (!CanClaimReward()) {
        InitRewardStatus(now);
    }
}

void KandrelDailyRewardController::InitRewardStatus(DateTime currentTime) {
    // The list takes the table's present size, so days added to or removed from the table count
    // from the next cycle.
    data.RewardStatus.assign(days.size(), Locked);
    if (!days.empty())
        data.RewardStatus.front() = Unlocked;
    data.LastRewardedDate = currentTime;
}

void KandrelDailyRewardController::ClaimAllAvailableReward(
    const OrderedMap<int, Ref<RectTransform>>& dailyIndexToRectTransform) {
    Task<> lastFlight;
    RewardMap total;
    for (int i = 0; i < std::ssize(data.RewardStatus); ++i) {
        if (data.RewardStatus[i] != Unlocked)
            continue;
        // Marked before anything is paid, so a second call while the coins are still flying finds
        // nothing left to claim.
        data.RewardStatus[i] = Claimed;
        // The table may have lost the day since the cycle began.
        if (!days.contains(i + 1))
            continue;
        const RewardMap& reward = days.GetDataById(i + 1).Reward;
        if (reward.contains(KandrelInventoryDataController::DefaultSoftCurrencyID) &&
            dailyIndexToRectTransform.contains(i))
            lastFlight = flyingAnimation.PlayAnimation<KandrelCurrencyView>(dailyIndexToRectTransform.at(i));
        // Amounts of the same item from several days are merged, and the sum saturates where a
        // plain addition could overflow.
        for (const auto& [id, amount] : reward)
            total[id] = SaturatingAdd(total[id], amount);
    }
    inventory.AddGenericRewardAfter(lastFlight, std::move(total));
}

bool KandrelDailyRewardController::CanClaimReward() const {
    return std::ranges::count(data.RewardStatus, Unlocked) > 0;
}

int KandrelDailyRewardController::FindFirstLockedDayIndex() const {
    return ListExtensions::FirstIndex(data.RewardStatus, [](RewardStatus status) { return status == Locked; });
}

int KandrelDailyRewardController::GetCurrentDayIndex() const {
    const int firstLocked = FindFirstLockedDayIndex();
    // With 7 days and index 3 the first locked one, the result is 2; with none locked it is 6. An
    // empty list gives -1.
    return (firstLocked == -1 ? static_cast<int>(data.RewardStatus.size()) : firstLocked) - 1;
}

RewardStatus KandrelDailyRewardController::GetDateRewardStatus(int day) const {
    return day >= 1 && day <= std::ssize(data.RewardStatus) ? data.RewardStatus[day - 1] : Locked;
}

} // namespace Kandrel

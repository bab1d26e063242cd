/*
 * Brings the daily reward up when the home screen is shown. Statuses are checked first, even if
 * the feature is switched off, and only then is the popup considered. The very first launch gets
 * no popup, just the callback and a notification setup.
 */
#include "template/daily_reward/KandrelDailyRewardService.h"

#include "engine/device/Device.h"
#include "template/daily_reward/KandrelDailyRewardPopup.h"

namespace Kandrel {

void KandrelDailyRewardService::Initialize() {
    signalBus.Subscribe<ScreenShowSignal>(*this, &KandrelDailyRewardService::OnScreenShow);
}

void KandrelDailyRewardService::OnScreenShow(const ScreenShowSignal& signal) {
    if (!signal.ScreenPresenter.As<IKandrelHomeScreen>())
        return;
    dailyReward.CheckRewardStatus();
    if (features.IsDailyRewardEnable)
        ShowDailyRewardPopup();
}

void KandrelDailyRewardService::ShowDailyRewardPopup(std::function<void()> onClaimReward, bool force) {
    // Cleared on the first launch, so later visits to the home screen show no popup unless forced.
    if (!canShowReward && !force)
        return;
    if (IsFirstOpenGame()) {
        if (onClaimReward)
            onClaimReward();
        canShowReward = false;
        notifications.SetupCustomNotification(NotificationId);
    } else if (force || dailyReward.CanClaimReward()) {
        actionQueue.AddScreenToQueueAction<KandrelDailyRewardPopupPresenter>({std::move(onClaimReward)});
    }
}

// Not a plain query: the first call stores the mark, so a second call already returns false.
bool KandrelDailyRewardService::IsFirstOpenGame() {
    Preferences& preferences = CurrentDevice().preferences;
    if (preferences.GetString(FirstOpenAppKey).value_or("0") != "0")
        return false;
    preferences.SetString(FirstOpenAppKey, "1");
    return true;
}

} // namespace Kandrel

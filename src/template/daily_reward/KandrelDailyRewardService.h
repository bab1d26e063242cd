#pragma once

#include "screenflow/queue/GameQueueActionContext.h"
#include "template/config/KandrelFeatureConfig.h"
#include "template/daily_reward/KandrelDailyRewardController.h"
#include "template/notifications/INotificationService.h"

namespace Kandrel {

/// Marks the presenters on which the daily reward is offered. They lie in a higher layer.
class IKandrelHomeScreen {
public:
    virtual ~IKandrelHomeScreen() = default;
};

/// Offers the daily reward whenever a home screen shows. No installer binds it: a game that wants the offer does.
class KandrelDailyRewardService final : public Owner, public IInitializable {
public:
    static constexpr const char* FirstOpenAppKey = "FirstOpenApp";
    static constexpr const char* NotificationId = "daily_reward";

    KandrelDailyRewardService(SignalBus& signalBus, KandrelDailyRewardController& dailyReward,
                              INotificationService& notifications, GameQueueActionContext& actionQueue,
                              KandrelFeatureConfig& features)
        : signalBus(signalBus), dailyReward(dailyReward), notifications(notifications), actionQueue(actionQueue),
          features(features) {}

    void Initialize() override;

    /// Queues the popup when there is something to claim, or when forced. The first offer ever only schedules a
    /// reminder, and after it that launch offers nothing unless forced.
    void ShowDailyRewardPopup(std::function<void()> onClaimReward = {}, bool force = false);
    /// True once only: asking notes that the app has been opened.
    bool IsFirstOpenGame();

private:
    void OnScreenShow(const ScreenShowSignal& signal);

    SignalBus& signalBus;
    KandrelDailyRewardController& dailyReward;
    INotificationService& notifications;
    GameQueueActionContext& actionQueue;
    const KandrelFeatureConfig& features;
    bool canShowReward = true;

    DESCRIBE(KandrelDailyRewardService, (IInitializable))
};

} // namespace Kandrel

#pragma once

#include "engine/di/Hooks.h"
#include "engine/di/SignalBus.h"
#include "services/analytics/IAnalyticServices.h"
#include "template/TemplateSignals.h"
#include "template/analytics/IAnalyticEventFactory.h"

namespace Kandrel {

class KandrelDailyRewardController;
class KandrelInventoryDataController;
class KandrelLevelDataController;

/// Decides what is reported: it starts the analytics service, and turns level, currency, screen and ad signals into
/// the partner's events and user properties.
class KandrelAnalyticHandler final : public Owner, public IInitializable, public IDisposable {
public:
    /// Throws unless there is exactly one factory.
    KandrelAnalyticHandler(SignalBus& signalBus, IAnalyticServices& analyticServices,
                           std::vector<IAnalyticEventFactory*> analyticEventFactories,
                           KandrelLevelDataController& levelDataController,
                           KandrelInventoryDataController& inventoryDataController,
                           KandrelDailyRewardController& dailyRewardController);

    void Initialize() override;
    void Dispose() override { subscriptions.Reset(); }

    /// Drops a `CustomEvent` without a name.
    void Track(const AnyEvent& event);
    void DoAnalyticWithFactories(const std::function<void(IAnalyticEventFactory&)>& action) { action(factory); }

private:
    void FollowProgress();
    void FollowInterstitialAds();
    void FollowRewardedAds();
    void FollowAppOpenAds();

    template <class Signal, class Handler>
    void On(Handler handler);
    /// Tracks what the factory's `operation` makes of the signal, which gives its placement if one is wanted.
    template <class Signal, class Operation>
    void Report(Operation operation);

    void OnLevelEnded(const LevelEndedSignal& signal);
    void OnCurrencyUpdated(const UpdateCurrencySignal& signal);
    void SetDaysPlayed();
    void SetAdProperties(const std::string& totalProperty, const std::string& place);
    void TrackNamed(std::string name) { Track(CustomEvent{.EventName = std::move(name)}); }

    SignalBus& signalBus;
    IAnalyticServices& analyticServices;
    IAnalyticEventFactory& factory;
    KandrelLevelDataController& levelDataController;
    KandrelInventoryDataController& inventoryDataController;
    KandrelDailyRewardController& dailyRewardController;
    Scope subscriptions;

    DESCRIBE(KandrelAnalyticHandler, (IInitializable, IDisposable))
};

} // namespace Kandrel

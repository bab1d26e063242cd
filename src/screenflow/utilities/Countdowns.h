#pragma once

#include "engine/core/Calendar.h"
#include "screenflow/items/MemoryPool.h"

namespace Brevant {

/// The app's one countdown by the calendar.
namespace GlobalCountDown {

void StartCountDown(TimeSpan totalTime);
/// Never negative.
TimeSpan TimeLeft();
/// Since 1970, in UTC.
std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeSecond();

} // namespace GlobalCountDown

/// Counts seconds down and reports no more often than a display of that size changes: daily, hourly, each minute and
/// at last each second. Time spent in the background counts.
class AutoCooldownTimer final : public Owner {
public:
    using Factory = MemoryPool<AutoCooldownTimer>;

    explicit AutoCooldownTimer(SignalBus& signalBus, int minMinutes = 60, int minHours = 24, int minDays = 30)
        : signalBus(signalBus), minMinutes(minMinutes), minHours(minHours), minDays(minDays) {}

    /// Reports the remaining seconds at once and then every cycle; twice where the cycle changes. The timer disposes
    /// of itself after `onComplete`.
    AutoCooldownTimer& CountDown(std::int64_t cooldownTime, std::function<void(std::int64_t)> onEveryCycle,
                                 std::function<void()> onComplete = {});
    /// In seconds.
    std::int64_t GetCycleByTime(std::int64_t seconds) const;
    /// Stops without a call, and returns to the pool.
    void Dispose();

    void OnSpawned(IMemoryPool& home);
    void OnDespawned();

private:
    void Restart();
    void Tick();
    void Complete();
    void OnReturnFromBackground(std::int64_t secondsAway);

    SignalBus& signalBus;
    int minMinutes;
    int minHours;
    int minDays;

    /// What the next tick will report.
    std::int64_t currentCooldownTime = 0;
    /// 0 while it is not counting.
    std::int64_t cycle = 0;
    double lastTickTime = 0;
    std::function<void(std::int64_t)> onEveryCycle;
    std::function<void()> onComplete;
    Scope observableTimer;
    Scope spawned;
    Ref<IMemoryPool> pool;
};

} // namespace Brevant

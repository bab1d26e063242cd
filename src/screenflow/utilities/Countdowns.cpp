/*
 * Offers a calendar deadline shared across the app and a pooled timer that counts seconds down.
 * The timer runs from `CountDown` to `Restart`, which picks a cycle and schedules `Tick`; `Tick`
 * reports, then either completes, restarts with a shorter cycle or takes one cycle off. `Complete`
 * ends in `Dispose`. A signal on return from the background corrects the remaining time and goes
 * through `Restart` or `Complete` as well.
 */
#include "screenflow/utilities/Countdowns.h"

#include "engine/core/PerApp.h"
#include "foundation/application/ApplicationSignals.h"

namespace Brevant {
namespace {

struct GlobalDeadline {
    DateTime end;
};

} // namespace

void GlobalCountDown::StartCountDown(TimeSpan totalTime) {
    PerApp<GlobalDeadline>().end = Calendar::UtcNow() + totalTime;
}

TimeSpan GlobalCountDown::TimeLeft() {
    return std::max(PerApp<GlobalDeadline>().end - Calendar::UtcNow(), TimeSpan::zero());
}

std::int64_t GlobalCountDown::CurrentTimeMillis() {
    return std::chrono::floor<std::chrono::milliseconds>(Calendar::UtcNow().sinceEpoch).count();
}

std::int64_t GlobalCountDown::CurrentTimeSecond() {
    return CurrentTimeMillis() / 1000;
}

AutoCooldownTimer& AutoCooldownTimer::CountDown(std::int64_t cooldownTime, std::function<void(std::int64_t)> everyCycle,
                                                std::function<void()> complete) {
    currentCooldownTime = cooldownTime;
    onEveryCycle = std::move(everyCycle);
    onComplete = std::move(complete);
    Restart();
    return *this;
}

// Gives the longest unit of which more than the set minimum remains. With the default of 60
// minutes, 3601 seconds gives a cycle of 60, while 3600 gives 1, because the comparison is strict.
std::int64_t AutoCooldownTimer::GetCycleByTime(std::int64_t seconds) const {
    for (const auto& [unit, least] :
         {std::pair<std::int64_t, int>{86400, minDays}, {3600, minHours}, {60, minMinutes}}) {
        if (seconds > unit * least)
            return unit;
    }
    return 1;
}

void AutoCooldownTimer::Dispose() {
    onEveryCycle = {};
    onComplete = {};
    cycle = 0;
    observableTimer.Reset();
    // The pool is set only between spawning and despawning; a timer made without one just stops.
    if (pool)
        pool->Despawn(*this);
}

void AutoCooldownTimer::OnSpawned(IMemoryPool& home) {
    pool = home;
    signalBus.Subscribe<UpdateTimeAfterFocusSignal>(spawned, [this](const UpdateTimeAfterFocusSignal& signal) {
        OnReturnFromBackground(static_cast<std::int64_t>(signal.MinimizeTime));
    });
}

void AutoCooldownTimer::OnDespawned() {
    pool = {};
    spawned.Reset();
}

void AutoCooldownTimer::Restart() {
    observableTimer.Reset();
    cycle = GetCycleByTime(currentCooldownTime);
    Every(observableTimer, static_cast<double>(cycle), [this] { Tick(); });
    Tick();
}

void AutoCooldownTimer::Tick() {
    // A callback may dispose of the timer or start it anew, so each is called through a copy.
    const Lifetime run = observableTimer.GetLifetime();
    lastTickTime = Time::Now();
    if (const auto report = onEveryCycle)
        report(currentCooldownTime);
    // The lifetime has ended if the report disposed of the timer or called `CountDown`, and the
    // fields then no longer belong to this run.
    if (!run)
        return;

    // From 3660 in cycles of 60, this tick reports 3660 and stores 3600. The next reports 3600,
    // finds that the cycle is now 1 and restarts, which reports 3600 again and stores 3599.
    if (currentCooldownTime <= 0)
        Complete();
    else if (GetCycleByTime(currentCooldownTime) != cycle)
        Restart();
    else
        currentCooldownTime -= cycle;
}

void AutoCooldownTimer::Complete() {
    const Lifetime run = observableTimer.GetLifetime();
    if (const auto complete = onComplete)
        complete();
    if (run)
        Dispose();
}

void AutoCooldownTimer::OnReturnFromBackground(std::int64_t secondsAway) {
    if (cycle == 0)
        return;
    // The whole cycle was taken off in advance. What has not passed of it, up to a day, is given back.
    if (cycle > 1)
        currentCooldownTime += cycle - static_cast<std::int64_t>(Time::Now() - lastTickTime);
    currentCooldownTime -= secondsAway;
    if (currentCooldownTime > 0)
        Restart();
    else
        Complete();
}

} // namespace Brevant

/*
 * Notes when each phase starts and, at its end, stores the elapsed time less the pauses in
 * between. A finished phase keeps its first result until `Clear`, even if it is started again. The
 * report covers finished phases alone.
 */
#include "foundation/logging/LoadingTimeTracker.h"

#include "foundation/utilities/StringExtension.h"

namespace Brevant::LoadingTimeTracker {
namespace {

float Now() {
    return static_cast<float>(Time::Now(TimeMode::Unscaled));
}

// Counts only the part of a pause that lies after `start`. For a phase from 10 to 20, a pause from
// 8 to 11 adds 1, one from 12 to 15 adds 3, and one that ended before 10 adds 0.
float PausedBetween(float start, float now) {
    const Times& times = Current();
    float total = 0;
    for (std::size_t i = 0; i < times.EndPauseTime.size() && now >= times.EndPauseTime[i]; ++i) {
        if (i >= times.StartPauseTime.size()) {
            Log::Error(fmt::format("Error here: {} {} {}", i, StringExtension::ToJson(times.StartPauseTime),
                                   StringExtension::ToJson(times.EndPauseTime)));
            break;
        }
        total += std::max(0.0f, times.EndPauseTime[i] - std::max(start, times.StartPauseTime[i]));
    }
    return total;
}

} // namespace

Times& Current() {
    return PerApp<Times>();
}

void StartTrack(LoadTime action) {
    if (!Current().StartTracker.insert_or_assign(action, Now()).second)
        Log::Error("[ERROR] Already tracking " + TextOf(action));
}

void EndTrack(LoadTime action) {
    // The clock is read when the posted call runs, so the wait for the main thread counts as part
    // of the phase.
    if (Scheduler& scheduler = Scheduler::Current(); !scheduler.IsMainThread())
        return scheduler.Post([action] { EndTrack(action); });

    Times& times = Current();
    if (!times.StartTracker.contains(action) || times.TimeTracker.contains(action))
        return;
    const float start = times.StartTracker.at(action);
    const float now = Now();
    const float paused = PausedBetween(start, now);
    const float taken = times.TimeTracker[action] = now - start - paused;
    Log::Error(fmt::format("{} takes {} {} -> {}, totalPauseTime={}", TextOf(action), taken, start, now, paused));
}

void Clear() {
    Current() = {};
}

OrderedMap<std::string, std::int64_t> GenReport() {
    OrderedMap<std::string, std::int64_t> report;
    // The cast drops the fraction: 1.2345 seconds become 1234.
    for (const auto& [phase, seconds] : Current().TimeTracker)
        report[StringExtension::ToLower(TextOf(phase))] = static_cast<std::int64_t>(seconds * 1000);
    return report;
}

} // namespace Brevant::LoadingTimeTracker

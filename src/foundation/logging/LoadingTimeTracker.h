#pragma once

#include "foundation/Prelude.h"

namespace Brevant {

BOOST_DEFINE_ENUM_CLASS(LoadTime, Login, LoadUserData, ReadUserData, LoadBlueprint, ReadBlueprint, LoadLocalization,
                        ReadLocalization, InitS3Bundle, LoadBundle, LoadConfig, LoadScene, Total)

/// A stopwatch for the phases of loading, in real seconds since the app started, less the time spent paused.
namespace LoadingTimeTracker {

struct Times {
    /// How long each finished phase took.
    OrderedMap<LoadTime, float> TimeTracker;
    OrderedMap<LoadTime, float> StartTracker;
    /// When the app was paused and resumed; the caller fills these.
    std::vector<float> StartPauseTime;
    std::vector<float> EndPauseTime;
    bool SentAnalytics = false;
};

/// Main thread only, as is everything here but `EndTrack`.
Times& Current();

void StartTrack(LoadTime action);
/// Does nothing for a phase that was never started or has already ended.
void EndTrack(LoadTime action);
void Clear();
/// Whole milliseconds by the lower-case name of each finished phase.
OrderedMap<std::string, std::int64_t> GenReport();

} // namespace LoadingTimeTracker
} // namespace Brevant

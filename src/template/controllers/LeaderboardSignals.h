/*
 * Carries the old and new best when a score beats a record. Each period has its own type, so a
 * subscriber can pick the periods it cares about, while the data and constructor come from one
 * shared base.
 */
#pragma once

namespace Kandrel {

/// A score beat the best of its period. `OldHighestScore` is that period's best before it.
struct NewHighestScoreBaseSignal {
    // The old score comes first. Both are plain ints, so swapped arguments would still compile.
    NewHighestScoreBaseSignal(int oldHighestScore, int newHighestScore)
        : OldHighestScore(oldHighestScore), NewHighestScore(newHighestScore) {}

    int OldHighestScore = 0;
    int NewHighestScore = 0;
};

struct NewAllTimeHighestScoreSignal : NewHighestScoreBaseSignal {
    using NewHighestScoreBaseSignal::NewHighestScoreBaseSignal;
};

struct NewDayHighestScoreSignal : NewHighestScoreBaseSignal {
    using NewHighestScoreBaseSignal::NewHighestScoreBaseSignal;
};

struct NewMonthHighestScoreSignal : NewHighestScoreBaseSignal {
    using NewHighestScoreBaseSignal::NewHighestScoreBaseSignal;
};

struct NewYearHighestScoreSignal : NewHighestScoreBaseSignal {
    using NewHighestScoreBaseSignal::NewHighestScoreBaseSignal;
};

struct NewWeekHighestScoreSignal : NewHighestScoreBaseSignal {
    using NewHighestScoreBaseSignal::NewHighestScoreBaseSignal;
};

} // namespace Kandrel

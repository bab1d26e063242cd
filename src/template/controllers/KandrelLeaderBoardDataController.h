#pragma once

#include "engine/di/SignalBus.h"
#include "template/controllers/LeaderboardSignals.h"
#include "template/records/KandrelRecords.h"

namespace Kandrel {

/// The player's best scores by UTC day, week, month and year, and of all time. Reading a period that has no entry
/// yet adds an empty one. Nothing is saved here: the record goes with the others.
class KandrelLeaderBoardDataController final : public IKandrelControllerData {
public:
    KandrelLeaderBoardDataController(KandrelLeaderBoardData& data, SignalBus& signalBus)
        : data(data), signalBus(signalBus) {}

    /// Records a score made now, and announces each period whose best it beats. A tie beats nothing.
    void SubmitNewScore(int newScore);

    int GetHighestDayScore(int year, int month, int day);
    int GetHighestTodayScore();
    int GetThisWeekHighestScore();
    /// 0 for a month without scores.
    int GetHighestMonthScore(int year, int month);
    /// 0 for a year without scores.
    int GetHighestYearScore(int year);
    int GetHighestScore() const { return data.AllTimeHighestScore; }

private:
    KandrelLeaderBoardData& data;
    SignalBus& signalBus;

    DESCRIBE(KandrelLeaderBoardDataController, (IKandrelControllerData))
};

} // namespace Kandrel

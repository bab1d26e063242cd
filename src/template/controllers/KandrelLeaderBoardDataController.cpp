/*
 * Keeps the best score of each UTC day and week and of all time, and fires a signal for each
 * period that a new score beats. Month and year bests are not stored: they are worked out from the
 * day entries whenever they are asked for. A submitted score is compared with bests read
 * beforehand, then the changed entries are written into the shared record, and each signal goes
 * out after the write it depends on.
 */
#include "template/controllers/KandrelLeaderBoardDataController.h"

#include <algorithm>

#include "foundation/utilities/DateTimeExtensions.h"

namespace Kandrel {

namespace {

struct Today {
    int year;
    int month;
    int day;
    int week;
};

Today UtcToday() {
    const DateTime now = Calendar::UtcNow();
    const std::chrono::year_month_day date = now.YearMonthDay();
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), DateTimeExtensions::GetWeekIndexFromStart(now)};
}

// The search starts from 0, so an empty map gives 0 and a negative entry can never be the result.
int Largest(const OrderedMap<int, int>& days) {
    int best = 0;
    for (const auto& [day, score] : days)
        best = std::max(best, score);
    return best;
}

} // namespace

int KandrelLeaderBoardDataController::GetHighestDayScore(int year, int month, int day) {
    return data.YearToMonthToDayToHighestScore[year][month][day];
}

int KandrelLeaderBoardDataController::GetHighestTodayScore() {
    const Today today = UtcToday();
    return GetHighestDayScore(today.year, today.month, today.day);
}

int KandrelLeaderBoardDataController::GetThisWeekHighestScore() {
    return data.WeekIndexToHighestScore[UtcToday().week];
}

int KandrelLeaderBoardDataController::GetHighestMonthScore(int year, int month) {
    return Largest(data.YearToMonthToDayToHighestScore[year][month]);
}

int KandrelLeaderBoardDataController::GetHighestYearScore(int year) {
    int best = 0;
    for (const auto& [month, days] : data.YearToMonthToDayToHighestScore[year])
        best = std::max(best, Largest(days));
    return best;
}

void KandrelLeaderBoardDataController::SubmitNewScore(int newScore) {
    const Today today = UtcToday();
    // The old bests must be read before anything is written. Month and year are derived from the
    // day entries, so storing the score first would make it its own rival and the month and year
    // tests would fail.
    const int dayBest = GetHighestDayScore(today.year, today.month, today.day);
    const int monthBest = GetHighestMonthScore(today.year, today.month);
    const int yearBest = GetHighestYearScore(today.year);
    const int weekBest = GetThisWeekHighestScore();
    const int allTimeBest = data.AllTimeHighestScore;

    // The tests can be nested because a day's best also counts towards its month and year. With
    // bests of 50, 80 and 120 for day, month and year, a score of 100 is stored for the day and
    // announces day and month, but not year.
    if (newScore > dayBest) {
        data.YearToMonthToDayToHighestScore[today.year][today.month][today.day] = newScore;
        signalBus.Fire(NewDayHighestScoreSignal(dayBest, newScore));
        if (newScore > monthBest) {
            signalBus.Fire(NewMonthHighestScoreSignal(monthBest, newScore));
            if (newScore > yearBest)
                signalBus.Fire(NewYearHighestScoreSignal(yearBest, newScore));
        }
    }
    // Tested on its own, since the week's best has its own map and is not derived from the day
    // entries.
    if (newScore > weekBest) {
        data.WeekIndexToHighestScore[today.week] = newScore;
        signalBus.Fire(NewWeekHighestScoreSignal(weekBest, newScore));
    }
    if (newScore > allTimeBest) {
        data.AllTimeHighestScore = newScore;
        signalBus.Fire(NewAllTimeHighestScoreSignal(allTimeBest, newScore));
    }
}

} // namespace Kandrel

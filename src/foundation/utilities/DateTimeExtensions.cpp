/*
 * Converts between dates and Unix timestamps, and counts weeks. Present times come from
 * Calendar::UtcNow, and the week count of a month is built on the week index of the year.
 */
#include "foundation/utilities/DateTimeExtensions.h"

namespace Brevant {

namespace chrono = std::chrono;

double TimeUtils::LocalMilliSeconds() {
    return chrono::duration<double, std::milli>(Calendar::UtcNow() - EpochTime).count();
}

double TimeUtils::LocalSeconds() {
    return TotalSeconds(Calendar::UtcNow() - EpochTime);
}

namespace DateTimeExtensions {

DateTimeOffset GetTimestamp(DateTime date) {
    // A local reading of 12:00 that is 10:00 in UTC gives an offset of two hours.
    return {date, date - date.ToUtc()};
}

std::int64_t GetTimestampInSecond(DateTime date) {
    // Floor rounds towards the past: half a second before the epoch gives -1, not 0.
    return chrono::floor<chrono::seconds>(date.ToUtc().sinceEpoch).count();
}

DateTime ToDateTime(std::int64_t timestamp) {
    constexpr std::int64_t firstOfYear1 = -62'135'596'800;
    constexpr std::int64_t lastOfYear9999 = 253'402'300'799;
    if (timestamp < firstOfYear1 || timestamp > lastOfYear9999)
        throw std::out_of_range(fmt::format("The timestamp {} is not a date", timestamp));
    return TimeUtils::EpochTime + chrono::seconds(timestamp);
}

std::int64_t GetCurrentTimestampInSecond() {
    return GetTimestampInSecond(Calendar::UtcNow());
}

std::int64_t GetCurrentTimestampInMilliSecond() {
    return chrono::floor<chrono::milliseconds>(Calendar::UtcNow().sinceEpoch).count();
}

std::string ToFormatDateTime(DateTime date) {
    const chrono::year_month_day day = date.YearMonthDay();
    return fmt::format("{:02}/{:02}/{:04}", unsigned{day.day()}, unsigned{day.month()}, int{day.year()});
}

int GetWeekIndexOfYear(DateTime date) {
    const chrono::sys_days newYear = date.YearMonthDay().year() / chrono::January / 1;
    // Goes back zero to six days to the Sunday on or before 1 January. For 2025 that is 29
    // December 2024, so 4 January is in week 1 and 5 January in week 2.
    const chrono::sys_days firstSunday = newYear - (chrono::weekday(newYear) - chrono::Sunday);
    return static_cast<int>(chrono::floor<chrono::weeks>(date.Day() - firstSunday).count()) + 1;
}

int GetWeekIndexFromStart(DateTime date) {
    // Counts blocks of seven days from the start date, whatever its weekday.
    return static_cast<int>(chrono::floor<chrono::weeks>(date - DateTime()).count());
}

int GetTotalWeeksOfMonth(int year, int month) {
    const DateTime first = DateTime::From(year, static_cast<unsigned>(month), 1);
    const chrono::sys_days lastDay = chrono::year(year) / month / chrono::last;
    // Both ends lie in one year, so their indices can be subtracted. February 2025 runs from week
    // 5 to week 9, which makes 5 weeks.
    return GetWeekIndexOfYear({lastDay.time_since_epoch()}) - GetWeekIndexOfYear(first) + 1;
}

} // namespace DateTimeExtensions
} // namespace Brevant

#pragma once

#include "foundation/Prelude.h"

namespace Brevant {

namespace TimeUtils {

constexpr DateTime EpochTime{TimeSpan::zero(), DateTime::Zone::Utc};

/// From `EpochTime` to the present UTC time, with the fraction.
double LocalMilliSeconds();
double LocalSeconds();

} // namespace TimeUtils

struct DateTimeOffset {
    DateTime Reading;
    /// How far the reading is ahead of UTC.
    TimeSpan Offset{};
};

/// A date that is not marked as UTC counts as local. Weeks begin on Sunday, and the first is that of 1 January.
namespace DateTimeExtensions {

DateTimeOffset GetTimestamp(DateTime date);
std::int64_t GetTimestampInSecond(DateTime date);
/// UTC. Throws `std::out_of_range` outside the years 1 to 9999.
DateTime ToDateTime(std::int64_t timestamp);
std::int64_t GetCurrentTimestampInSecond();
std::int64_t GetCurrentTimestampInMilliSecond();

/// "dd/MM/yyyy".
std::string ToFormatDateTime(DateTime date);

int GetWeekIndexOfYear(DateTime date);
/// Whole weeks since 0001-01-01.
int GetWeekIndexFromStart(DateTime date);
/// How many weeks have a day in the month.
int GetTotalWeeksOfMonth(int year, int month);

} // namespace DateTimeExtensions
} // namespace Brevant

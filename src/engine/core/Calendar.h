#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ambient.h"

namespace Engine {

/// A tenth of a microsecond: fine enough for stored dates, and wide enough for the years 1 to 9999.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// A reading of a wall clock. Comparing and subtracting use the readings as they are, whatever their zones.
struct DateTime {
    enum class Zone { Unspecified, Utc, Local };

    /// Since 1970-01-01 00:00 on that clock. The default is 0001-01-01, the earliest date.
    TimeSpan sinceEpoch = std::chrono::days(-719162);
    Zone zone = Zone::Unspecified;

    /// Throws `std::out_of_range` for a day that does not exist.
    static DateTime From(int year, unsigned month, unsigned day, TimeSpan timeOfDay = {},
                         Zone zone = Zone::Unspecified);

    std::chrono::sys_days Day() const {
        return std::chrono::sys_days(std::chrono::floor<std::chrono::days>(sinceEpoch));
    }
    std::chrono::year_month_day YearMonthDay() const { return Day(); }
    /// The midnight that began this day.
    DateTime Date() const { return {Day().time_since_epoch(), zone}; }
    TimeSpan TimeOfDay() const { return *this - Date(); }

    /// A reading without a zone counts as local here, and as UTC in `ToLocal`.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    /// ISO 8601 with seven decimals, then "Z", the local offset or nothing.
    std::string ToText() const;
    /// ISO 8601; time, decimals and zone are optional. A text with an offset gives local time.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const { return {sinceEpoch + span, zone}; }
    DateTime operator-(TimeSpan span) const { return {sinceEpoch - span, zone}; }
    TimeSpan operator-(const DateTime& other) const { return sinceEpoch - other.sinceEpoch; }
    bool operator==(const DateTime& other) const { return sinceEpoch == other.sinceEpoch; }
    auto operator<=>(const DateTime& other) const { return sinceEpoch <=> other.sinceEpoch; }
};

/// The one source of dates: the machine's, or a simulated one that moves with the clock's real time.
class Calendar : public Ambient<Calendar> {
public:
    struct Simulation {
        DateTime startUtc;
        std::chrono::minutes utcOffset{};
    };

    explicit Calendar(std::optional<Simulation> simulation = {}) : simulation(simulation) {}

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    /// How far local time is ahead of UTC at that moment.
    static TimeSpan UtcOffsetAt(DateTime utc);

private:
    std::optional<Simulation> simulation;
};

} // namespace Engine

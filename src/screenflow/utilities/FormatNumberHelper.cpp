/*
 * Turns lengths of time into text, either returned or written to a label. Most functions pass
 * through `Digits`, which clamps negative lengths to zero and splits the rest into clock parts.
 * The label functions differ in how they treat whole days: dropped, folded into the hours or shown
 * on their own. The elapsed form works on the raw seconds instead.
 */
#include "screenflow/utilities/FormatNumberHelper.h"

#include <fmt/format.h>

namespace Brevant::FormatNumberHelper {
namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;

/// A length of time as a clock shows it. A negative one is nothing.
struct Digits {
    explicit Digits(std::int64_t totalSeconds) : total(std::max<std::int64_t>(totalSeconds, 0)) {}

    std::int64_t total;
    // These initializers read `total`, so it must stay declared before them. For 93784 seconds
    // they give 1 day, 2 hours, 3 minutes and 4 seconds.
    std::int64_t days = total / day;
    std::int64_t hours = total % day / hour;
    std::int64_t minutes = total % hour / minute;
    std::int64_t seconds = total % minute;
};

std::int64_t WholeSeconds(TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

std::string Counted(std::int64_t count, std::string_view unit, bool singular) {
    return fmt::format("{} {}{}", count, unit, singular ? "" : "s");
}

} // namespace

std::string ConvertToTimeElapsed(std::int64_t totalSeconds) {
    const auto in = [&](std::int64_t unit, std::string_view name) {
        // The division rounds down, so the singular holds for anything short of two units: 5400
        // seconds is "1 hour ago" and 7200 is "2 hours ago".
        return Counted(totalSeconds / unit, name, totalSeconds > 0 && totalSeconds < 2 * unit) + " ago";
    };
    return totalSeconds < hour ? in(minute, "minute") : totalSeconds < day ? in(hour, "hour") : in(day, "day");
}

std::string ConvertToTimeElapsed(DateTime endTime) {
    return ConvertToTimeElapsed(WholeSeconds(endTime - Calendar::UtcNow()));
}

void SetTimeRemain(TextBlock& label, std::int64_t currentTime, std::int64_t endTime) {
    // Milliseconds are cut to whole seconds, so 1999 left shows as one second.
    FormatNumberToMMHHDD(label, (endTime - currentTime) / 1000);
}

void SetTimeRemainWithHHMMSS(TextBlock& label, std::int64_t currentTime, std::int64_t endTime) {
    const Digits left((endTime - currentTime) / 1000);
    // The hours come from the total and not from `left.hours`, which starts again at 0 after each
    // day.
    label.text = fmt::format("{:02}h:{:02}m:{:02}s", left.total / hour, left.minutes, left.seconds);
}

void SetTimeRemainWithDDHHMMSS(TextBlock& label, std::int64_t currentTime, std::int64_t endTime,
                               std::string_view originString) {
    const Digits left((endTime - currentTime) / 1000);
    // The prefix depends on the raw milliseconds, so it stays through the last partial second,
    // when the digits are already zero.
    label.text = fmt::format("{}{:02}d:{:02}h:{:02}m:{:02}s", endTime < currentTime ? "" : originString, left.days,
                             left.hours, left.minutes, left.seconds);
}

void FormatNumberToMMHHDD(TextBlock& label, std::int64_t seconds, std::string_view originString) {
    const Digits time(seconds);
    label.text = fmt::format("{}{:02}:{:02}:{:02}", originString, time.hours, time.minutes, time.seconds);
}

std::string ToTimeString(TimeSpan span, bool useSemiColon, bool space) {
    const Digits time(WholeSeconds(span));
    const auto pair = [&](std::int64_t large, char largeUnit, std::int64_t small, char smallUnit) {
        const std::string_view gap = space ? " " : "";
        return useSemiColon ? fmt::format("{:02}:{}{:02}", large, gap, small)
                            : fmt::format("{:02}{}{}{:02}{}", large, largeUnit, gap, small, smallUnit);
    };
    // The largest unit above zero decides the pair, and smaller ones are dropped: 1 day, 2 hours
    // and 50 minutes gives "01d02h". Below an hour it is minutes and seconds even when the minutes
    // are 0, as in "00m45s".
    if (time.days > 0)
        return pair(time.days, 'd', time.hours, 'h');
    return time.hours > 0 ? pair(time.hours, 'h', time.minutes, 'm') : pair(time.minutes, 'm', time.seconds, 's');
}

std::string ToShortTimeString(TimeSpan span) {
    const Digits time(WholeSeconds(span));
    // The first unit above zero is used and the rest is cut off, so 47 hours gives "1 day". Under
    // a minute, the seconds are shown even if they are 0.
    for (const auto& [count, unit] : {std::pair{time.days, "day"}, {time.hours, "hour"}, {time.minutes, "minute"}}) {
        if (count > 0)
            return Counted(count, unit, count < 2);
    }
    return Counted(time.seconds, "second", time.seconds < 2);
}

} // namespace Brevant::FormatNumberHelper

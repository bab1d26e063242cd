/*
 * Converts times to and from milliseconds and a fixed text form, and trims ids.
 */
#include "services/config/Util.h"

#include <sstream>

#include <date/date.h>

namespace Services::Util {
namespace {

constexpr const char* invariantFormat = "%m/%d/%Y %H:%M:%S";

} // namespace

DateTime FromMillisSinceUnixEpoch(std::int64_t milliseconds) {
    return UnixEpoch + std::chrono::milliseconds(milliseconds);
}

// Both 1.5 ms and 2.5 ms give 2.
std::int64_t ToMilliseconds(TimeSpan span) {
    return std::chrono::round<std::chrono::milliseconds>(span).count();
}

std::string ToInvariantText(DateTime time) {
    // Floor goes towards the past also before 1970: half a second before the epoch is written as
    // 12/31/1969 23:59:59. Whole seconds also keep a fraction out of the text.
    return date::format(invariantFormat,
                        std::chrono::sys_seconds(std::chrono::floor<std::chrono::seconds>(time.sinceEpoch)));
}

std::optional<DateTime> ParseInvariantText(const std::string& text) {
    std::istringstream stream(text);
    date::sys_seconds time;
    if (!date::from_stream(stream, invariantFormat, time))
        return std::nullopt;
    return DateTime{time.time_since_epoch()};
}

std::string AutoTrimId(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    // Blank text must leave here, as `substr` throws when its start is past the end.
    if (first == std::string_view::npos)
        return {};
    // For " ab " the first is 1 and the last is 2, which gives a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

} // namespace Services::Util

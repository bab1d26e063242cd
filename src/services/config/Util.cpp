#include "services/config/Util.h"

namespace Services::Util {

DateTime FromMillisSinceUnixEpoch(std::int64_t milliseconds) {
    return UnixEpoch + std::chrono::milliseconds(milliseconds);
}

std::int64_t ToMilliseconds(TimeSpan span) {
    return std::chrono::round<std::chrono::milliseconds>(span).count();
}

std::string AutoTrimId(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

} // namespace Services::Util

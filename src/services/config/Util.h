#pragma once

#include "engine/core/Calendar.h"
#include "services/Prelude.h"

namespace Services::Util {

inline constexpr bool IsDevelopmentBuild = false;
inline constexpr DateTime UnixEpoch{TimeSpan::zero(), DateTime::Zone::Utc};

DateTime FromMillisSinceUnixEpoch(std::int64_t milliseconds);
/// Rounded to the nearest, ties to even.
std::int64_t ToMilliseconds(TimeSpan span);
/// "05/01/2024 17:06:47", month first.
std::string ToInvariantText(DateTime time);
std::optional<DateTime> ParseInvariantText(const std::string& text);
/// Without the white space around it.
std::string AutoTrimId(std::string_view text);

} // namespace Services::Util

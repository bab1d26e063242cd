#pragma once

#include "engine/core/Calendar.h"
#include "services/Prelude.h"

namespace Services::Util {

inline constexpr bool IsDevelopmentBuild = false;
inline constexpr DateTime UnixEpoch{TimeSpan::zero(), DateTime::Zone::Utc};

DateTime FromMillisSinceUnixEpoch(std::int64_t milliseconds);
/// Rounded to the nearest, ties to even.
std::int64_t ToMilliseconds(TimeSpan span);
/// Without the white space around it.
std::string AutoTrimId(std::string_view text);

} // namespace Services::Util

#pragma once

#include "engine/core/Calendar.h"
#include "engine/render/TextBlock.h"
#include "screenflow/Prelude.h"

namespace Brevant::FormatNumberHelper {

/// "5 minutes ago", "1 hour ago", "3 days ago".
std::string ConvertToTimeElapsed(std::int64_t totalSeconds);
/// Of the time from now to `endTime`.
std::string ConvertToTimeElapsed(DateTime endTime);

// These take milliseconds, and show zeros once the end has passed.

/// "02:00:00", without whole days.
void SetTimeRemain(TextBlock& label, std::int64_t currentTime, std::int64_t endTime);
/// "26h:00m:00s"
void SetTimeRemainWithHHMMSS(TextBlock& label, std::int64_t currentTime, std::int64_t endTime);
/// "01d:02h:00m:00s", after `originString` until the end has passed.
void SetTimeRemainWithDDHHMMSS(TextBlock& label, std::int64_t currentTime, std::int64_t endTime,
                               std::string_view originString = {});

/// `originString`, then `seconds` as `SetTimeRemain` shows them.
void FormatNumberToMMHHDD(TextBlock& label, std::int64_t seconds, std::string_view originString = {});

/// The two largest units: "07d05h", "05h 09m", "09:30".
std::string ToTimeString(TimeSpan span, bool useSemiColon = false, bool space = false);
/// The largest unit: "2 days", "1 minute".
std::string ToShortTimeString(TimeSpan span);

} // namespace Brevant::FormatNumberHelper

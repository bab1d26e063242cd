#pragma once

#include "engine/core/Calendar.h"
#include "engine/core/Task.h"
#include "template/Prelude.h"

namespace Kandrel {

class IInternetService {
public:
    virtual ~IInternetService() = default;

    /// What a world-time service says, as local time; the earliest date when it cannot be asked.
    virtual Task<DateTime> GetCurrentTimeAsync() = 0;
    virtual Task<DateTime> GetCurrentUTCTimeAsync() = 0;
    /// Whether a network was up at the last poll; it may still lead nowhere. Safe from any thread.
    virtual bool IsInternetAvailable() const = 0;
    /// Whether 24 hours or more lie between `timeCompare` and the service's time, or `newTime`.
    virtual Task<bool> IsDifferentDay(DateTime timeCompare) = 0;
    virtual bool IsDifferentDay(DateTime timeCompare, DateTime newTime) const = 0;
};

} // namespace Kandrel

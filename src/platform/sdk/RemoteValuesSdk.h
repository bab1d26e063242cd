#pragma once

#include "engine/core/Calendar.h"
#include "engine/core/Describe.h"
#include "engine/core/Task.h"
#include "platform/Prelude.h"

namespace Platform {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableDisabled, UnavailableOther)

/// How the last fetch went.
struct FetchInfo {
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    Status status = Status::Pending;
    FailureReason failureReason = FailureReason::Invalid;
    DateTime fetchTime;
    DateTime throttledEndTime;
};

/// A back end that holds texts by key. Fetched values become readable when they are activated. Main thread only.
class IRemoteValuesSdk {
public:
    virtual ~IRemoteValuesSdk() = default;

    virtual Task<DependencyStatus> CheckDependencies() = 0;
    /// Values younger than `cacheExpiration` need not be fetched again.
    virtual Task<> Fetch(TimeSpan cacheExpiration) = 0;
    virtual Task<> Activate() = 0;
    virtual const FetchInfo& Info() const = 0;
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
};

} // namespace Platform

#pragma once

#include "services/analytics/UserProperties.h"

namespace Services {

/// Hands events to every tracker. Main thread only.
class IAnalyticServices {
public:
    virtual ~IAnalyticServices() = default;

    virtual Services::UserProperties& UserProperties() = 0;
    /// Tracks the launch, fills in the device and install properties and releases the events held back so far.
    /// Only the first call counts.
    virtual void Start() = 0;
    /// `Track(LevelUp{})`. Held back, in order, until `Start`.
    virtual void Track(AnyEvent event) = 0;
};

struct EventTrackedSignal {
    AnyEvent TrackedEvent;
    /// None when no user property has changed since the previous event.
    std::optional<ValueMap> ChangedProps;
};

struct SetUserIdSignal {
    std::string UserId;
};

} // namespace Services

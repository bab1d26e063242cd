#pragma once

#include "engine/core/Scheduler.h"
#include "engine/di/Hooks.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Asks for the system's permission to track, shortly after the start.
class AppTrackingServices final : public Owner, public IInitializable {
public:
    bool AutoRequestTracking = true;
    int DelayRequestTrackingMillisecond = 100;

    void Initialize() override {
        After(*this, DelayRequestTrackingMillisecond / 1000.0, [this] {
            if (AutoRequestTracking)
                RequestTracking();
        });
    }

    /// A desktop has no such permission to ask for, so this is done at once.
    static Task<> RequestTracking() { return {}; }

    DESCRIBE(AppTrackingServices, (IInitializable))
};

} // namespace Kandrel

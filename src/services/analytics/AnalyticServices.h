/*
 * Declares the analytics service, which owns the user properties and a queue of events. The two
 * flags decide together whether `Track` may deliver or has to leave the event waiting.
 */
#pragma once

#include <deque>

#include "engine/di/SignalBus.h"
#include "services/analytics/DeviceInfo.h"
#include "services/analytics/IAnalyticServices.h"

namespace Services {

/// Fires an `EventTrackedSignal` for each event, which the trackers pick up.
class AnalyticServices final : public Owner, public IAnalyticServices {
public:
    AnalyticServices(DeviceInfo& deviceInfo, SignalBus& signalBus) : deviceInfo(deviceInfo), signalBus(signalBus) {}

    Services::UserProperties& UserProperties() override { return userProperties; }
    void Start() override;
    void Track(AnyEvent event) override;

private:
    void FillDeviceProperties();
    void FillInstallProperties();
    void DeliverWaiting();

    DeviceInfo& deviceInfo;
    SignalBus& signalBus;
    // Gets this service while it is still being constructed. The queue and flags below do not
    // exist yet, so its constructor must not track anything.
    Services::UserProperties userProperties{*this};
    // Filled before `Start` and during a delivery.
    std::deque<AnyEvent> waiting;
    bool started = false;
    bool isDelivering = false;

    DESCRIBE(AnalyticServices, (IAnalyticServices))
};

} // namespace Services

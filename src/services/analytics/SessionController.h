#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/DeviceInfo.h"
#include "services/analytics/IAnalyticServices.h"

namespace Services {

/// Tracks the start of each session, the loss and return of focus, and a heartbeat.
class SessionController final : public Component {
public:
    static constexpr std::chrono::seconds HeartbeatInterval{30};
    /// Longer than this out of focus starts a new session.
    static constexpr std::chrono::milliseconds SessionTimeout{600'000};

    /// 32 hexadecimal digits.
    const std::string& SessionId() const { return sessionId; }

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void StartSession();

    Injected<IAnalyticServices> analyticServices;
    Injected<DeviceInfo> deviceInfo;
    std::string sessionId;
    /// None while the app is in focus.
    std::optional<DateTime> focusOutTime;

    DESCRIBE(SessionController, (Component), analyticServices, deviceInfo)
};

} // namespace Services

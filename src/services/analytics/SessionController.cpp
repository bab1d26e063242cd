/*
 * Splits the time the app is used into sessions and reports them through the analytics service,
 * using the moment focus was lost to decide whether a return continues the session or begins
 * another.
 */
#include "services/analytics/SessionController.h"

#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "services/analytics/AnalyticEvents.h"

namespace Services {

void SessionController::Start() {
    StartSession();
    Every(*this, TotalSeconds(HeartbeatInterval), [this] { analyticServices->Track(Heartbeat{}); }, TimeMode::Unscaled);
}

void SessionController::StartSession() {
    // Replaced before the event is tracked, so that whoever reads `SessionId` while handling
    // `SessionStarted` sees the new id.
    sessionId = Random::Current().NewGuid().ToText();
    std::erase(sessionId, '-');
    analyticServices->Track(
        SessionStarted{{.InstallId = deviceInfo->InstallId(), .FirstLaunch = deviceInfo->IsFirstLaunch()}});
}

void SessionController::OnApplicationFocus(bool focused) {
    if (!focused) {
        focusOutTime = Calendar::UtcNow();
        analyticServices->Track(FocusOut{});
    } else if (const std::optional<DateTime> left = std::exchange(focusOutTime, std::nullopt)) {
        // Negative when the clock was set back.
        const TimeSpan away = Calendar::UtcNow() - *left;
        // Exactly 600 seconds away still continues the session and 601 seconds start a new one.
        if (away > SessionTimeout || away < TimeSpan::zero())
            StartSession();
        else
            analyticServices->Track(FocusIn{});
    }
}

} // namespace Services

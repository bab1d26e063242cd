/*
 * Passes the app's pausing, returning and quitting on as signals, and measures the time away.
 */
#include "foundation/application/MinimizeAppService.h"

namespace Brevant {

// The signals are guarded: a subscriber that throws must not cost the player the save.

void MinimizeAppService::OnApplicationPause(bool paused) {
    applicationPauseSignal.PauseStatus = paused;
    Log::Guard([&] { signalBus->Fire(applicationPauseSignal); });
    const DateTime now = Calendar::UtcNow();
    if (paused) {
        timeBeforeAppPause = now;
        handleUserDataServices->SaveAll();
    } else {
        // Paused at 12:00:00 and back at 12:01:30 gives 90. A return without an earlier pause
        // counts from `Awake`.
        updateTimeAfterFocusSignal.MinimizeTime = TotalSeconds(now - timeBeforeAppPause);
        signalBus->Fire(updateTimeAfterFocusSignal);
    }
}

void MinimizeAppService::OnApplicationQuit() {
    Log::Guard([&] { signalBus->Fire(applicationQuitSignal); });
    // Saving comes after the signal, so that what subscribers change in answer to it is saved too.
    handleUserDataServices->SaveAll();
}

void ApplicationServiceInstaller::InstallBindings(Container& container) {
    container.Bind<MinimizeAppService>().FromNewObject().Eager();
    container.DeclareSignals<ApplicationPauseSignal, ApplicationQuitSignal, UpdateTimeAfterFocusSignal>();
}

} // namespace Brevant

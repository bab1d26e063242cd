#include "foundation/application/MinimizeAppService.h"

namespace Brevant {

// The signals are guarded: a subscriber that throws must not cost the player the save.

void MinimizeAppService::OnApplicationPause(bool paused) {
    Log::Guard([&] { signalBus->Fire(ApplicationPauseSignal{paused}); });
    const DateTime now = Calendar::UtcNow();
    if (paused) {
        timeBeforeAppPause = now;
        handleUserDataServices->SaveAll();
    } else {
        signalBus->Fire(UpdateTimeAfterFocusSignal{TotalSeconds(now - timeBeforeAppPause)});
    }
}

void MinimizeAppService::OnApplicationQuit() {
    Log::Guard([&] { signalBus->Fire(ApplicationQuitSignal{}); });
    handleUserDataServices->SaveAll();
}

void ApplicationServiceInstaller::InstallBindings(Container& container) {
    container.Bind<MinimizeAppService>().FromNewObject().Eager();
    container.DeclareSignals<ApplicationPauseSignal, ApplicationQuitSignal, UpdateTimeAfterFocusSignal>();
}

} // namespace Brevant

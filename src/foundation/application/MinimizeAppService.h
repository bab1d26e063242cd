#pragma once

#include "foundation/application/ApplicationSignals.h"
#include "foundation/persistence/IHandleUserDataServices.h"

namespace Brevant {

/// Turns the app's pausing and quitting into signals, and saves every record at both.
class MinimizeAppService final : public Component {
private:
    void Awake() override { timeBeforeAppPause = Calendar::UtcNow(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Injected<SignalBus> signalBus;
    Injected<IHandleUserDataServices> handleUserDataServices;
    // One instance of each for every firing: a subscriber that keeps a reference sees the later values.
    ApplicationPauseSignal applicationPauseSignal;
    ApplicationQuitSignal applicationQuitSignal;
    UpdateTimeAfterFocusSignal updateTimeAfterFocusSignal;
    /// UTC, so that a change to summer time or of zone is not taken for time away.
    DateTime timeBeforeAppPause;

    DESCRIBE(MinimizeAppService, (Component), signalBus, handleUserDataServices)
};

namespace ApplicationServiceInstaller {
void InstallBindings(Container& container);
}

} // namespace Brevant

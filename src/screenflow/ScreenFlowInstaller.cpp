/*
 * Binds the scene and screen services, declares the signals they share with the rest of the game,
 * and separately binds what queued actions need.
 */
#include "screenflow/ScreenFlowInstaller.h"

#include "screenflow/manager/ScreenManager.h"
#include "screenflow/queue/GameQueueActionContext.h"
#include "screenflow/scenes/SceneDirector.h"
#include "screenflow/utilities/Countdowns.h"

namespace Brevant {

void ScreenFlowInstaller::InstallBindings(Container& container) {
    container.Bind<SceneDirector>();
    // One binding serves the class and both interfaces, `IDisposable` among them.
    container.Bind<ScreenManager>().As<ScreenManager, IScreenManager, IDisposable>().FromNewObject().Eager();
    // A new signal type in this module has to be added to this list to be declared with the
    // others.
    container.DeclareSignals<StartLoadingNewSceneSignal, FinishLoadingNewSceneSignal, ScreenCloseSignal,
                             ScreenShowSignal, ScreenHideSignal, ManualInitScreenSignal, ScreenSelfDestroyedSignal,
                             PopupShowedSignal, PopupHiddenSignal, PopupBlurBgShowedSignal>();
    container.Bind<AutoCooldownTimer::Factory>();
}

void GameQueueActionInstaller::InstallBindings(Container& container) {
    container.Bind<GameQueueActionServices>();
    container.Bind<GameQueueActionContext>();
}

} // namespace Brevant

/*
 * Fills the app's container: first the bindings for the foundation's own services, then those of
 * four further installers that receive the same container. Services bound to an interface are
 * requested through it, so their concrete class can change here without touching the code that
 * uses them.
 */
#include "foundation/BrevantInstaller.h"

#include "blueprints/loading/BlueprintServicesInstaller.h"
#include "foundation/application/MinimizeAppService.h"
#include "foundation/assets/GameAssets.h"
#include "foundation/config/PlayerState.h"
#include "foundation/config/VykConfig.h"
#include "foundation/diagnostics/Fps.h"
#include "foundation/logging/LogService.h"
#include "foundation/persistence/HandleLocalUserDataServices.h"
#include "foundation/sound/AudioService.h"
#include "screenflow/ScreenFlowInstaller.h"
#include "screenflow/images/LoadImageHelper.h"

namespace Brevant {

void BrevantInstaller::InstallBindings(Container& container) {
    container.Bind<SignalBus>();
    container.Bind<VykConfig>()
        .FromFactory(
            [](Container&) { return AssetDatabase::Current().LoadResource<VykConfig>(VykConfig::ResourcePath); })
        .Eager();
    // `ComponentReference` resolves this interface from the current container whenever it creates
    // or releases an instance.
    container.Bind<GameAssets>().As<IGameAssets>();
    container.Bind<ObjectPoolManager>().Eager();
    container.Bind<AudioService>().AsInterfaces().Eager();
    container.Bind<LogService>().As<ILogService>().Eager();
    container.Bind<HandleLocalUserDataServices>().As<IHandleUserDataServices>();
    container.DeclareSignals<UserDataLoadedSignal>();
    container.Bind<PlayerState>();
    container.Bind<Fps>().FromNewObject().Eager();
    container.Bind<LoadImageHelper>();

    Rowvane::BlueprintServicesInstaller::InstallBindings(container);
    ScreenFlowInstaller::InstallBindings(container);
    // Binds the service that saves on pause and quit; it is injected with the signal bus and the
    // user data service bound above.
    ApplicationServiceInstaller::InstallBindings(container);
    GameQueueActionInstaller::InstallBindings(container);
}

} // namespace Brevant

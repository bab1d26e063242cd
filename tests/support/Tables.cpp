/*
 * Binds by hand the signal bus, configuration, log and local user data, then lets the blueprint
 * installer add its own bindings, and leaves starting the container to the caller.
 */
#include "support/Tables.h"

#include "blueprints/loading/BlueprintServicesInstaller.h"
#include "engine/assets/AssetDatabase.h"
#include "foundation/config/VykConfig.h"
#include "foundation/logging/LogService.h"
#include "foundation/persistence/HandleLocalUserDataServices.h"

namespace Testing {

using namespace Brevant;

void BindTables(Engine::Container& container) {
    container.Bind<Engine::SignalBus>();
    // Loaded at once and not on first use, so the asset database must already be running.
    container.BindInstance(Engine::AssetDatabase::Current().LoadResource<VykConfig>(VykConfig::ResourcePath));
    container.Bind<LogService>().As<ILogService>();
    container.Bind<HandleLocalUserDataServices>().As<IHandleUserDataServices>();
    Rowvane::BlueprintServicesInstaller::InstallBindings(container);
}

} // namespace Testing

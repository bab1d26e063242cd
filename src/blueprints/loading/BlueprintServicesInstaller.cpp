#include "blueprints/loading/BlueprintServicesInstaller.h"

#include "blueprints/loading/BlueprintReaderManager.h"
#include "blueprints/web/PreProcessBlueprintMobile.h"
#include "engine/device/Device.h"
#include "foundation/utilities/InjectionUtils.h"

namespace Rowvane::BlueprintServicesInstaller {

void InstallBindings(Container& container) {
    container.Bind<PreProcessBlueprintMobile>().Eager();
    container.Bind<FetchBlueprintInfo>().Into<BlueprintReaderManager>();
    container.Bind<BlueprintDownloader>().Into<BlueprintReaderManager>();
    container.Bind<BlueprintReaderManager>();
    container.Bind<BlueprintConfig>().FromFactory([](Container& from) {
        auto config = from.Resolve<VykConfig>().GetGameConfig<BlueprintConfig>();
        if (!config)
            config = std::make_shared<BlueprintConfig>();
        config->persistentDataPath = CurrentDevice().system.Facts().dataFolder;
        return config;
    });
    InjectionUtils::BindAllDerivedTypes<IGenericBlueprintReader>(container, /*nonLazy=*/true);
    container
        .DeclareSignals<LoadBlueprintDataSucceedSignal, LoadBlueprintDataProgressSignal, ReadBlueprintProgressSignal>();
}

} // namespace Rowvane::BlueprintServicesInstaller

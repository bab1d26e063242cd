/*
 * Fills a container with the local implementations of the SDK interfaces. Most are bound by type
 * and left to the container to build, while the journal and the notifications are built here,
 * because they need the data folder. The analytics and the attribution both write to the one
 * journal bound here.
 */
#include "platform/sdk/SdkStandIns.h"

#include "engine/assets/AssetDatabase.h"
#include "platform/sdk/local/LocalAnalytics.h"
#include "platform/sdk/local/LocalConsent.h"
#include "platform/sdk/local/LocalHaptics.h"
#include "platform/sdk/local/LocalMediation.h"
#include "platform/sdk/local/LocalNotifications.h"
#include "platform/sdk/local/LocalRemoteValues.h"
#include "platform/sdk/local/PlaceholderCard.h"

namespace Platform {

void RegisterSdkTypes(TypeRegistry& types) {
    types.Add<PlaceholderCard>();
}

void BindSdkStandIns(Container& container, const SdkOptions& options) {
    container.Bind<LocalMediation>().AsInterfacesAndSelf();
    container.Bind<LocalAdNetwork>().AsInterfacesAndSelf();
    container.Bind<LocalConsent>().AsInterfacesAndSelf();

    // The path is copied into the factory, since `options` may be a temporary that is gone by the
    // time it runs. The asset database is asked only then, and only for an empty path.
    container.Bind<LocalRemoteValues>().AsInterfacesAndSelf().FromFactory(
        [file = options.remoteConfigFile](Container&) {
            return std::make_shared<LocalRemoteValues>(file.empty() ? AssetDatabase::Current().FileOf("RemoteValues")
                                                                    : file);
        });

    const std::filesystem::path& dataFolder = CurrentDevice().system.Facts().dataFolder;
    container.BindInstance(std::make_shared<AnalyticsJournal>(dataFolder));
    container.Bind<LocalAnalytics>().AsInterfacesAndSelf();
    container.Bind<LocalAttribution>().AsInterfacesAndSelf();

    container.BindInstance(std::make_shared<LocalNotifications>(dataFolder)).AsInterfacesAndSelf();
    container.Bind<LocalHaptics>().AsInterfacesAndSelf();
}

} // namespace Platform

/*
 * Adds the config types, the remote config and session services and three trackers to the type
 * registry it is given. It keeps no state of its own, so the types are known only in a registry
 * that was passed through here.
 */
#include "services/ServiceTypes.h"

#include "services/ads/ThirdPartiesConfig.h"
#include "services/ads/applovin/ApplovinAdRevenueTracker.h"
#include "services/analytics/AppsflyerTracker.h"
#include "services/analytics/FirebaseAnalyticTracker.h"
#include "services/analytics/SessionController.h"
#include "services/remote_config/FirebaseRemoteConfigMobile.h"
#include "services/remote_config/RemoteConfigSetting.h"

namespace Services {

void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<ThirdPartiesConfig, AdMobSdkSettings, RemoteConfigSetting, AnalyticConfig>();
    types.Add<FirebaseRemoteConfigMobile, SessionController>();
    types.Add<ApplovinAdRevenueTracker, FirebaseAnalyticTracker, AppsflyerTracker>();
}

} // namespace Services

/*
 * Holds the AppsFlyer settings that `AppsflyerTracker` hands to its SDK during setup.
 */
#pragma once

#include "foundation/config/GameVersion.h"
#include "foundation/config/VykConfig.h"
#include "services/Prelude.h"

namespace Services {

/// The analytics settings in `VykConfig`.
class AnalyticConfig final : public IGameConfig {
public:
    // Goes to `InitSdk` together with `AppsflyerAppId`.
    const std::string& AppsflyerDevKey() const { return appsflyerDevKeyAndroid; }
    /// The application's identifier.
    static std::string AppsflyerAppId() { return std::string(GameVersion::Identifier); }
    // Read once, in `TrackerSetup` before the SDK starts, so a later change does not reach the
    // SDK.
    bool AppsflyerIsDebug() const { return appsflyerIsDebug; }

private:
    std::string appsflyerDevKeyIos;
    std::string appsflyerDevKeyAndroid;
    std::string appsflyerAppIdIos;
    bool appsflyerIsDebug = false;

    DESCRIBE(AnalyticConfig, (IGameConfig), appsflyerDevKeyIos, appsflyerDevKeyAndroid, appsflyerAppIdIos,
             appsflyerIsDebug)
};

} // namespace Services

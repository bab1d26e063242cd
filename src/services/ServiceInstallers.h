#pragma once

#include "engine/di/Container.h"
#include "services/Prelude.h"

// Whoever runs these also binds `ThirdPartiesConfig` and `RemoteConfigSetting`, and declares
// `RemoteConfigFetchedSucceededSignal`. The SDK interfaces of platform/sdk come from the program.
namespace Services {

namespace AdServiceInstaller {
/// An `IBackFillAdsService` that is bound already replaces the built-in fallback.
void InstallBindings(Container& container);
} // namespace AdServiceInstaller

namespace ApplovinAdsInstaller {
void InstallBindings(Container& container);
} // namespace ApplovinAdsInstaller

namespace ConsentInformationInstaller {
void InstallBindings(Container& container);
} // namespace ConsentInformationInstaller

namespace AnalyticServicesInstaller {
/// To customise a tracker, bind an `AnalyticsEventCustomizationConfig` with `.Into<Tracker>()`.
void InstallBindings(Container& container);
} // namespace AnalyticServicesInstaller

namespace FirebaseRemoteConfigInstaller {
void InstallBindings(Container& container);
} // namespace FirebaseRemoteConfigInstaller

} // namespace Services

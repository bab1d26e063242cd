/*
 * Registers the ad, consent, analytics and remote config services with the container, one
 * installer function for each group. The ad installer runs the AppLovin and consent installers
 * itself, so one call to it covers those two as well. Signals are declared beside the services
 * they belong to, while the types named in the header's note must come from the caller.
 */
#include "services/ServiceInstallers.h"

#include "foundation/utilities/InjectionUtils.h"
#include "services/ads/AdSignals.h"
#include "services/ads/PreloadAdService.h"
#include "services/ads/admob/AdMobAdService.h"
#include "services/ads/admob/AdMobWrapper.h"
#include "services/ads/applovin/AppLovinAdsWrapper.h"
#include "services/ads/consent/ConsentInformation.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticServices.h"
#include "services/analytics/BaseTracker.h"
#include "services/analytics/SessionController.h"
#include "services/remote_config/FirebaseRemoteConfigMobile.h"

namespace Services {

void ApplovinAdsInstaller::InstallBindings(Container& container) {
    container.Bind<AppLovinAdsWrapper>().AsInterfacesAndSelf();
}

void ConsentInformationInstaller::InstallBindings(Container& container) {
    container.Bind<UmpConsentInformation>().AsInterfacesAndSelf().Eager();
}

// The order is that of the initialise hooks and of the service lists: the switches have their defaults before the
// preloader reads one, and the main network comes before the fallback.
void AdServiceInstaller::InstallBindings(Container& container) {
    container.Bind<AdServicesConfig>().AsInterfacesAndSelf();
    container.Bind<MiscConfig>().AsInterfacesAndSelf();
    ApplovinAdsInstaller::InstallBindings(container);
    container.Bind<AdMobWrapper>().AsInterfacesAndSelf().Eager();
    // The check sees only what was bound before this point. With a fallback already there,
    // `AdMobAdService` is not bound at all, so it is also missing from the `IAdLoadService` list
    // that the preloader walks.
    if (!container.IsBound(typeid(IBackFillAdsService)))
        container.Bind<AdMobAdService>().As<IAdLoadService, IBackFillAdsService>();
    container.Bind<PreloadAdService>().AsInterfacesAndSelf().Eager();
    InjectionUtils::BindAllDerivedTypes<IAdRevenueTracker>(container, /*nonLazy=*/true);
    ConsentInformationInstaller::InstallBindings(container);
    // The lambda takes the type list apart, so a signal added to `AdSignals` is declared without a
    // change here. `AppStateChangeSignal` is not in that list and is appended by hand.
    [&]<class... Signals>(boost::mp11::mp_list<Signals...>) {
        container.DeclareSignals<Signals..., AppStateChangeSignal>();
    }(AdSignals());
}

void AnalyticServicesInstaller::InstallBindings(Container& container) {
    // The config is taken out of `VykConfig` when the factory runs, so `VykConfig` must be
    // resolvable by then.
    container.Bind<AnalyticConfig>().FromFactory(
        [](Container& from) { return from.Resolve<VykConfig>().GetGameConfig<AnalyticConfig>(); });
    container.Bind<AnalyticServices>().As<IAnalyticServices>();
    container.Bind<DeviceInfo>();
    container.Bind<SessionController>().FromNewObject().Eager();
    InjectionUtils::BindAllDerivedTypes<BaseTracker>(container, /*nonLazy=*/true);
    container.Bind<AnalyticsEventCustomizationConfig>();
    container.DeclareSignals<EventTrackedSignal, SetUserIdSignal, AdRevenueSignal>();
}

void FirebaseRemoteConfigInstaller::InstallBindings(Container& container) {
    container.Bind<FirebaseRemoteConfigMobile>().AsInterfacesAndSelf().FromNewObject().Eager();
}

} // namespace Services

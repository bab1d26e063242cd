/*
 * Fills the container with the template's services, signals, saved records, settings and
 * controllers. InstallBindings at the end calls one small installer per subject, and they all add
 * to the same container. Many bindings only say how to make a thing, but the records are created
 * on the spot, and the settings and the notice board's template are loaded on the spot. Each
 * record is kept in a list for UserDataManager and is also bound, as a rule for the one controller
 * it names.
 */
#include "template/installers/KandrelInstaller.h"

#include "engine/App.h"
#include "foundation/utilities/InjectionUtils.h"
#include "foundation/utilities/ReflectionUtils.h"
#include "services/ServiceInstallers.h"
#include "services/ads/AdServicesConfig.h"
#include "services/ads/ThirdPartiesConfig.h"
#include "services/analytics/AppsflyerTracker.h"
#include "services/analytics/FirebaseAnalyticTracker.h"
#include "services/remote_config/RemoteConfigSetting.h"
#include "template/TemplateSignals.h"
#include "template/ads/BreakAds.h"
#include "template/ads/KandrelAdServiceWrapper.h"
#include "template/ads/KandrelHandleSoundWhenOpenAdsServices.h"
#include "template/analytics/BaseAnalyticEventFactory.h"
#include "template/analytics/KandrelAnalyticHandler.h"
#include "template/config/KandrelFeatureConfig.h"
#include "template/controllers/KandrelAdsController.h"
#include "template/controllers/KandrelGameSessionDataController.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/controllers/LeaderboardSignals.h"
#include "template/daily_reward/KandrelDailyRewardController.h"
#include "template/feedback/KandrelSoundServices.h"
#include "template/feedback/KandrelVFXSpawnService.h"
#include "template/feedback/KandrelVibrationService.h"
#include "template/feedback/NoticeBoard.h"
#include "template/feedback/ToastController.h"
#include "template/internet/InternetService.h"
#include "template/notifications/LocalNotificationService.h"
#include "template/rating/StoreRating.h"
#include "template/records/UserDataManager.h"
#include "template/rewards/KandrelAnimationHelper.h"
#include "template/rewards/KandrelFlyingAnimationController.h"
#include "template/screen_show/KandrelScreenShowServices.h"
#include "template/tracking/AppTrackingServices.h"
#include "template/utilities/KandrelUtilities.h"
#include "template_screens/collection/KandrelCollectionItemViewHelper.h"
#include "template_screens/tutorial/FTUESignals.h"

namespace Kandrel {

namespace {

namespace KandrelDeclareSignalInstaller {

void InstallBindings(Container& container) {
    container.DeclareSignals<TutorialCompletionSignal, FTUEButtonClickSignal, FTUEDoActionSignal, FTUETriggerSignal,
                             UpdateCurrencySignal, LevelStartedSignal, LevelEndedSignal, LevelSkippedSignal,
                             RemoteConfigFetchedSucceededSignal, ScaleDecoration2DItem, BuildingOnMouseDownSignal,
                             KandrelUnlockBuildingSignal>();
}

} // namespace KandrelDeclareSignalInstaller

namespace KandrelServicesInstaller {

// Bindings marked Eager are made without waiting for somebody to ask for them, which a service
// that works by itself needs, such as InternetService with its poll. The others are made when
// first requested.
void InstallBindings(Container& container, std::shared_ptr<ObjectTemplate> toast) {
    container.Bind<KandrelFeatureConfig>().AsInterfacesAndSelf().Eager();
    container.Bind<KandrelSoundServices>();
    container.Bind<InternetService>().AsInterfacesAndSelf().Eager();
    container.Bind<KandrelScreenShowServices>().AsInterfacesAndSelf();
    // Looks up the classes derived from KandrelBaseScreenShow, so a new one needs no line here.
    InjectionUtils::BindInterfacesAndSelfToAllTypeDriveFrom<KandrelBaseScreenShow>(container);
    container.Bind<KandrelFlyingAnimationController>().Eager();
    container.Bind<GameAssetUtil>();
    // Bound under the interface alone, so code must ask for IVibrationService and not for the
    // class.
    container.Bind<KandrelVibrationService>().As<IVibrationService>();
    container.Bind<KandrelHandleSoundWhenOpenAdsServices>().Eager();
    container.Bind<KandrelVFXSpawnService>().Eager();
    container.Bind<ToastController>().FromTemplate(std::move(toast)).Eager();
    container.Bind<NoticeBoard>()
        .FromTemplate(AssetDatabase::Current().LoadResource<ObjectTemplate>("NoticeBoard"))
        .Eager();
}

} // namespace KandrelServicesInstaller

namespace KandrelLeaderboardInstaller {

void InstallBindings(Container& container) {
    container.DeclareSignals<NewAllTimeHighestScoreSignal, NewDayHighestScoreSignal, NewMonthHighestScoreSignal,
                             NewYearHighestScoreSignal, NewWeekHighestScoreSignal>();
}

} // namespace KandrelLeaderboardInstaller

namespace KandrelLocalDataInstaller {

// Creates one instance of each ILocalData type and binds it. A record that is also an
// IKandrelLocalData is bound only for the controller it names, so that other classes have to go
// through that controller; a plain ILocalData can be injected anywhere.
void InstallBindings(Container& container) {
    const auto records = std::make_shared<LiveRecords>();
    for (const TypeInfo* type : ReflectionUtils::GetAllDerivedTypes<ILocalData>()) {
        const Boxed& record = records->all.emplace_back(type->Create());
        Binding& binding = container.Bind(*type).FromInstance(record);
        const auto* guarded = record.View().As<IKandrelLocalData>();
        if (!guarded)
            continue;
        // Without a named controller the binding stays open to other classes, and start-up goes on
        // after the logged error. ILogService must be resolvable before this installer runs.
        if (const auto controller = guarded->ControllerType())
            binding.Into(*controller);
        else
            container.Resolve<ILogService>().Error("Waring, the local data " + type->name +
                                                   " has no controller, consider to create new controller");
    }
    // The list of records goes to UserDataManager alone; injected elsewhere, it would open a way
    // around the controllers.
    container.BindInstance(records).Into<UserDataManager>();
    container.Bind<UserDataManager>();
    for (const TypeInfo* controller : ReflectionUtils::GetAllDerivedTypes<IKandrelControllerData>())
        container.Bind(*controller).AsInterfacesAndSelf();
}

} // namespace KandrelLocalDataInstaller

namespace KandrelThirdPartyInstaller {

template <class Settings>
void BindSettings(Container& container) {
    // Loaded while installing, not on first use, so a missing settings resource stops the start
    // with its name instead of failing later in some service.
    const auto settings = AssetDatabase::Current().LoadResource<Settings>(Settings::ResourcePath);
    if (!settings)
        throw ContentError(fmt::format("The resource '{}' is missing", Settings::ResourcePath));
    container.BindInstance(settings);
}

/// The event set is asked only when the tracker is made, so that nothing is created while installers still run.
template <class Tracker>
void BindCustomization(Container& container, AnalyticsEventCustomizationConfig IAnalyticEventFactory::* customization) {
    // Both trackers ask for the same config type, and Into keeps their sets apart. The call to
    // front() needs at least one bound factory, which the IsBound test in InstallBindings ensures;
    // with several, the first one counts. The set is copied, so what the factory changes in it
    // afterwards does not reach the tracker.
    container.Bind<AnalyticsEventCustomizationConfig>().Into<Tracker>().FromFactory([customization](Container& from) {
        return std::make_shared<AnalyticsEventCustomizationConfig>(
            from.ResolveAll<IAnalyticEventFactory>().front()->*customization);
    });
}

void InstallBindings(Container& container) {
    AdServiceInstaller::InstallBindings(container);
    AnalyticServicesInstaller::InstallBindings(container);
    FirebaseRemoteConfigInstaller::InstallBindings(container);
    BindSettings<ThirdPartiesConfig>(container);
    BindSettings<RemoteConfigSetting>(container);
    // Must come before the IsBound test below, which looks for what this line binds.
    InjectionUtils::BindInterfacesAndSelfToAllTypeDriveFrom<BaseAnalyticEventFactory>(container);
    // A game may do without an event factory: no customization is bound then, and the code that
    // calls front() is not registered.
    if (!container.IsBound(typeid(IAnalyticEventFactory)))
        return;
    // The member pointer picks the field of the event factory that belongs to the tracker, so one
    // template serves both.
    BindCustomization<FirebaseAnalyticTracker>(container,
                                               &IAnalyticEventFactory::FireBaseAnalyticsEventCustomizationConfig);
    BindCustomization<AppsflyerTracker>(container, &IAnalyticEventFactory::AppsFlyerAnalyticsEventCustomizationConfig);
}

} // namespace KandrelThirdPartyInstaller

namespace KandrelAdsInstaller {

void InstallBindings(Container& container) {
    container.Bind<KandrelAnalyticHandler>().AsInterfacesAndSelf();
    container.Bind<KandrelAdServiceWrapper>().AsInterfacesAndSelf();
}

} // namespace KandrelAdsInstaller

namespace NotificationInstaller {

void InstallBindings(Container& container) {
    container.Bind<AndroidLocalNotificationService>().AsInterfacesAndSelf().Eager();
    container.Bind<NotificationMappingHelper>().Eager();
}

} // namespace NotificationInstaller
} // namespace

void KandrelInstaller::InstallBindings(Container& container, std::shared_ptr<ObjectTemplate> toast) {
    // Set on the app itself, outside the container, so it holds across scenes until other code
    // changes it.
    App::Current().TargetFrameRate = 60;
    container.Bind<KandrelAnimationHelper>();
    container.Bind<CollectionNew::KandrelCollectionItemViewHelper>();
    KandrelDeclareSignalInstaller::InstallBindings(container);
    KandrelServicesInstaller::InstallBindings(container, std::move(toast));
    KandrelLeaderboardInstaller::InstallBindings(container);
    KandrelLocalDataInstaller::InstallBindings(container);
    KandrelThirdPartyInstaller::InstallBindings(container);
    KandrelAdsInstaller::InstallBindings(container);
    NotificationInstaller::InstallBindings(container);
    StoreRatingServiceInstaller::InstallBindings(container);
    BreakAdsInstaller::InstallBindings(container);
    container.Bind<AppTrackingServices>().AsInterfacesAndSelf().Eager();
}

} // namespace Kandrel

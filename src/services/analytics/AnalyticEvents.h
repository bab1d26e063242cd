/*
 * Declares the records that are passed to `Track`, and the constants that name the source of ad
 * revenue. The record's type is the event: `BaseTracker` derives the sent name from the type name
 * and the parameters from the described members. Renaming a struct or a member therefore changes
 * what the back ends receive, unless the customisation maps the new name.
 */
#pragma once

#include "services/analytics/IEvent.h"

namespace Services {

/// One paid impression.
struct AdsRevenueEvent : IEvent {
    /// Which SDK reported it; see `AdRevenueConstants`.
    std::string AdsRevenueSourceId;
    std::string AdNetwork;
    /// Not every SDK tells it.
    std::optional<std::string> AdUnit;
    std::string AdFormat;
    std::string Placement;
    /// An ISO 4217 code.
    std::string Currency;
    // An amount in `Currency`, passed on unconverted.
    double Revenue = 0;

    // `ConvertObjectToDic` goes through the described members, so one missing here would not be
    // sent as a parameter.
    DESCRIBE(AdsRevenueEvent, (IEvent), AdsRevenueSourceId, AdNetwork, AdUnit, AdFormat, Placement, Currency, Revenue)
};

// Fired directly on the bus, so its listeners do not depend on the analytics queue.
struct AdRevenueSignal {
    // The type is qualified because the member takes the type's own name.
    Services::AdsRevenueEvent AdsRevenueEvent;
};

namespace AdRevenueConstants {
// Values for `AdsRevenueSourceId`. `MediationOf` gives some of them their own network; others,
// such as "mopub", are reported to AppsFlyer as custom.
inline constexpr const char* ARSourceAppLovinMAX = "applovin_max_sdk";
inline constexpr const char* ARSourceMopub = "mopub";
inline constexpr const char* ARSourceAdMob = "admob_sdk";
inline constexpr const char* ARSourceIronSource = "ironsource_sdk";
inline constexpr const char* ARSourceAdmost = "admost_sdk";
inline constexpr const char* ARSourceEngineAds = "engine_ads_sdk";
inline constexpr const char* ARSourceHeliumChartboost = "helium_chartboost_sdk";
inline constexpr const char* ARSourcePublisher = "publisher_sdk";
inline constexpr const char* AdjustUrlStrategyChina = "china";
inline constexpr const char* AdjustUrlStrategyIndia = "india";
inline constexpr const char* AdjustUrlStrategyCn = "cn";
inline constexpr const char* AdjustDataResidencyEU = "data-residency-eu";
inline constexpr const char* AdjustDataResidencyTR = "data-residency-tr";
inline constexpr const char* AdjustDataResidencyUS = "data-residency-us";
} // namespace AdRevenueConstants

// `AnalyticServices::Start` queues it behind whatever was tracked earlier.
struct GameLaunched : IEvent {
    std::string InstallId;
    bool FirstLaunch = false;

    DESCRIBE(GameLaunched, (IEvent), InstallId, FirstLaunch)
};

// Trackers look up delegates by exact type, so one registered for `GameLaunched` does not apply
// here.
struct SessionStarted : GameLaunched {
    DESCRIBE(SessionStarted, (GameLaunched))
};

struct LocationChange : IEvent {
    std::string LocationNext;
    /// None at the first change.
    std::optional<std::string> LocationPrev;

    DESCRIBE(LocationChange, (IEvent), LocationNext, LocationPrev)
};

struct ServiceStatus : IEvent {
    std::string ServiceName;

    DESCRIBE(ServiceStatus, (IEvent), ServiceName)
};

struct ServiceWillInit : ServiceStatus {
    DESCRIBE(ServiceWillInit, (ServiceStatus))
};

struct ServiceDidInit : ServiceStatus {
    DESCRIBE(ServiceDidInit, (ServiceStatus))
};

struct ServiceFailedInit : ServiceStatus {
    std::string Error;

    DESCRIBE(ServiceFailedInit, (ServiceStatus), Error)
};

// These declare no data of their own; the type is the whole message.
struct FocusOut : IEvent {};
struct FocusIn : IEvent {};
struct Heartbeat : IEvent {};
struct BannerShown : IEvent {};
struct CreditUpdated : IEvent {};
struct GamePlaySessionStarted : IEvent {};
struct GameQuited : IEvent {};
struct GameStarted : IEvent {};
struct ItemReceived : IEvent {};
struct LevelUp : IEvent {};
struct LoginCompleted : IEvent {};
struct LogoutCompleted : IEvent {};
struct PopupShown : IEvent {};

} // namespace Services

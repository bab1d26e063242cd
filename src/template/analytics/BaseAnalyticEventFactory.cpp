/*
 * Builds the default record for each reported occasion and, on its own, tracks paid ad
 * impressions. The occasion methods only return a record: KandrelAnalyticHandler calls them and
 * passes the result to the analytic services. Paid impressions take another path, from
 * AdRevenueSignal through the constructor's subscription straight to the services. Arguments that
 * a default record has no use for are left unnamed in the definitions.
 */
#include "template/analytics/BaseAnalyticEventFactory.h"

#include "services/analytics/AnalyticEvents.h"
#include "template/analytics/events/CommonEvents.h"

namespace Kandrel {
namespace {

// Builds the property map of one impression. The keys are the names under which the values are
// reported, so renaming one changes the reported data.
ValueMap PropertiesOf(const AdsRevenueEvent& impression) {
    return {
        {"ad_platform", Box(impression.AdsRevenueSourceId)},
        {"ad_source", Box(impression.AdNetwork)},
        {"ad_unit_name", impression.AdUnit ? Box(*impression.AdUnit) : Boxed()},
        {"ad_format", Box(impression.AdFormat)},
        {"placement", Box(impression.Placement)},
        {"currency", Box(impression.Currency)},
        {"value", Box(impression.Revenue)},
    };
}

} // namespace

// The subscription lives on this object and holds the services by reference, so they must outlive
// it. These events do not pass through the handler's Track, so ForceUpdateAllProperties does not
// run for them.
BaseAnalyticEventFactory::BaseAnalyticEventFactory(SignalBus& signalBus, IAnalyticServices& analyticServices) {
    signalBus.Subscribe<AdRevenueSignal>(*this, [this, &analyticServices](const AdRevenueSignal& signal) {
        // EvenName is called when a signal arrives, not during construction, so a derived class's
        // override takes effect. Called directly in this constructor, it would resolve to the base
        // version.
        analyticServices.Track(
            CustomEvent{.EventName = EvenName(), .EventProperties = PropertiesOf(signal.AdsRevenueEvent)});
    });
}

AnyEvent BaseAnalyticEventFactory::InterstitialEligible(const std::string& place) const {
    return CommonEvents::InterstitialAdEligible{.placememt = place};
}

// Designated initialisers must follow the order in which the record declares its fields, so
// placement comes before level here, the reverse of the parameters.
AnyEvent BaseAnalyticEventFactory::InterstitialShow(int level, const std::string& place) const {
    return CommonEvents::InterstitialAdDisplayed{.placememt = place, .level = level};
}

// The level is dropped. The handler passes 0 for it on this occasion, so it would carry no
// information.
AnyEvent BaseAnalyticEventFactory::InterstitialShowCompleted(int, const std::string& place) const {
    return CommonEvents::InterstitialAdClosed{.placememt = place};
}

// The record carries the placement alone; the failure message is dropped.
AnyEvent BaseAnalyticEventFactory::InterstitialShowFail(const std::string& place, const std::string&) const {
    return CommonEvents::InterstitialAdDisplayedFailed{.placememt = place};
}

AnyEvent BaseAnalyticEventFactory::InterstitialClick(const std::string& place) const {
    return CommonEvents::InterstitialAdClicked{.placememt = place};
}

AnyEvent BaseAnalyticEventFactory::InterstitialDownloaded(const std::string& place) const {
    return CommonEvents::InterstitialAdDownloaded{.placememt = place};
}

AnyEvent BaseAnalyticEventFactory::InterstitialDownloadFailed(const std::string& place) const {
    return CommonEvents::InterstitialAdLoadFailed{.placememt = place};
}

AnyEvent BaseAnalyticEventFactory::InterstitialCalled(const std::string& place) const {
    return CommonEvents::InterstitialAdCalled{.placememt = place};
}

// A CustomEvent without a name means "do not report". The handler's Track still refreshes the
// properties for it, but sends nothing.
AnyEvent BaseAnalyticEventFactory::RewardedInterstitialAdDisplayed(int, const std::string&) const {
    return CustomEvent{};
}

AnyEvent BaseAnalyticEventFactory::RewardedVideoEligible(const std::string& place) const {
    return CommonEvents::RewardedAdEligible{.placememt = place};
}

AnyEvent BaseAnalyticEventFactory::RewardedVideoOffer(const std::string& place) const {
    return CommonEvents::RewardedAdOffer{.placememt = place};
}

AnyEvent BaseAnalyticEventFactory::RewardedVideoDownloaded(const std::string& place) const {
    return CommonEvents::RewardedAdLoaded{.placememt = place};
}

AnyEvent BaseAnalyticEventFactory::RewardedVideoCalled(const std::string& place) const {
    return CommonEvents::RewardedAdCalled{.placememt = place};
}

AnyEvent BaseAnalyticEventFactory::RewardedVideoShow(int level, const std::string& place) const {
    return CommonEvents::RewardedAdDisplayed{.placememt = place, .level = level};
}

// The reward flag picks between two record types. They are unrelated, so the first is wrapped in
// AnyEvent explicitly to give the conditional a common type, to which the second converts.
AnyEvent BaseAnalyticEventFactory::RewardedVideoShowCompleted(int, const std::string& place, bool isRewarded) const {
    return isRewarded ? AnyEvent(CommonEvents::RewardedAdCompleted{.placememt = place})
                      : CommonEvents::RewardedSkipped{.placememt = place};
}

// Unreported by default, by way of the nameless CustomEvent. A derived class that wants clicks has
// to override this.
AnyEvent BaseAnalyticEventFactory::RewardedVideoClick(const std::string&) const {
    return CustomEvent{};
}

// Also unreported by default, so both the placement and the message are ignored.
AnyEvent BaseAnalyticEventFactory::RewardedVideoShowFail(const std::string&, const std::string&) const {
    return CustomEvent{};
}

// The app-open records are created without any field set, as these occasions come with no
// placement or level.
AnyEvent BaseAnalyticEventFactory::AppOpenCalled() const {
    return CommonEvents::AppOpenCalled{};
}

AnyEvent BaseAnalyticEventFactory::AppOpenEligible() const {
    return CommonEvents::AppOpenEligible{};
}

AnyEvent BaseAnalyticEventFactory::AppOpenLoadFailed() const {
    return CommonEvents::AppOpenLoadFailed{};
}

AnyEvent BaseAnalyticEventFactory::AppOpenLoaded() const {
    return CommonEvents::AppOpenLoaded{};
}

AnyEvent BaseAnalyticEventFactory::AppOpenFullScreenContentClosed() const {
    return CommonEvents::AppOpenFullScreenContentClosed{};
}

AnyEvent BaseAnalyticEventFactory::AppOpenFullScreenContentFailed() const {
    return CommonEvents::AppOpenFullScreenContentFailed{};
}

AnyEvent BaseAnalyticEventFactory::AppOpenFullScreenContentOpened() const {
    return CommonEvents::AppOpenFullScreenContentOpened{};
}

AnyEvent BaseAnalyticEventFactory::AppOpenClicked() const {
    return CommonEvents::AppOpenClicked{};
}

// The count of losses is not part of the default record; a derived class that needs it can
// override this method.
AnyEvent BaseAnalyticEventFactory::LevelLose(int level, int timeSpent, int) const {
    return CommonEvents::LevelLose{.level = level, .timeSpent = timeSpent};
}

AnyEvent BaseAnalyticEventFactory::LevelStart(int level, int gold) const {
    return CommonEvents::LevelStart{.level = level, .gold = gold};
}

AnyEvent BaseAnalyticEventFactory::LevelWin(int level, int timeSpent, int) const {
    return CommonEvents::LevelWin{.level = level, .timeSpent = timeSpent};
}

// Comes in addition to LevelWin: for a first win the handler tracks the LevelWin record and then
// this one.
AnyEvent BaseAnalyticEventFactory::FirstWin(int level, int timeSpent) const {
    return CommonEvents::FirstWin{.level = level, .timeSpent = timeSpent};
}

AnyEvent BaseAnalyticEventFactory::LevelSkipped(int level, int timeSpent) const {
    return CommonEvents::LevelSkipped{.level = level, .timeSpent = timeSpent};
}

// Brace initialisation refuses narrowing, so the record's value field must be able to hold the
// full 64-bit amount for this to compile.
AnyEvent BaseAnalyticEventFactory::EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                                       const std::string& source) const {
    return CommonEvents::EarnVirtualCurrency{
        .virtualCurrencyName = virtualCurrencyName, .value = value, .source = source};
}

AnyEvent BaseAnalyticEventFactory::SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                                        const std::string& itemName) const {
    return CommonEvents::SpendVirtualCurrency{
        .virtualCurrencyName = virtualCurrencyName, .value = value, .itemName = itemName};
}

// A failed tutorial uses the same record as a successful one, told apart by the success field.
AnyEvent BaseAnalyticEventFactory::TutorialCompletion(bool success, const std::string& tutorialId) const {
    return CommonEvents::TutorialCompletion{.success = success, .tutorialId = tutorialId};
}

// The result is the only thing reported; the record does not say which building was concerned.
AnyEvent BaseAnalyticEventFactory::BuildingUnlock(bool success) const {
    return CommonEvents::BuildingUnlock{.success = success};
}

} // namespace Kandrel

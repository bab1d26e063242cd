/*
 * Turns game and ad signals into analytic events and user properties. Initialize starts the
 * services and then subscribes; from there on each signal leads to a record from the factory,
 * which Track sends unless it is a nameless CustomEvent. Some occasions also send a second event
 * through TrackNamed, whose name includes the level, screen or placement. User properties are set
 * before the related event is tracked. Levels, currency and the first-open date are read from the
 * controllers when a signal arrives.
 */
#include "template/analytics/KandrelAnalyticHandler.h"

#include <boost/algorithm/string/erase.hpp>

#include "screenflow/ScreenSignals.h"
#include "services/ads/AdSignals.h"
#include "template/controllers/KandrelInventoryDataController.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/daily_reward/KandrelDailyRewardController.h"
#include "template/utilities/Saturate.h"

namespace Kandrel {
namespace {

using Factory = IAnalyticEventFactory;

// Insists on exactly one factory, since two would leave it open whose events to send. Either error
// is thrown while the handler is being constructed, before it has subscribed to anything.
Factory& TheOnly(const std::vector<Factory*>& factories) {
    if (factories.size() > 1)
        throw std::logic_error("Error: More than one analytic event factory found. Please remove one of them (Project "
                               "Setting/Script Define Symbols).");
    if (factories.empty())
        throw std::logic_error("Error: No analytic event factory found. Please add one of them "
                               "(FENLA,TARVIN,PELMA,OZU...) into (Project Setting/Script Define Symbols).");
    return *factories.front();
}

// Derives the event name from the presenter's type name: a type called "ShopScreenPresenter" gives
// "EnterShop". Renaming a presenter class therefore renames its event.
std::string EnterEventOf(const IScreenPresenter& presenter) {
    std::string name = presenter.Type().name;
    // Each word is removed wherever it occurs, not just at the end, so two presenters that differ
    // only in these words share one event name.
    for (const char* word : {"Screen", "Popup", "Presenter"})
        boost::erase_all(name, word);
    return "Enter" + name;
}

} // namespace

// Stores references and picks the factory, but does not subscribe. No signal is handled until
// Initialize runs.
KandrelAnalyticHandler::KandrelAnalyticHandler(SignalBus& signalBus, IAnalyticServices& analyticServices,
                                               std::vector<IAnalyticEventFactory*> analyticEventFactories,
                                               KandrelLevelDataController& levelDataController,
                                               KandrelInventoryDataController& inventoryDataController,
                                               KandrelDailyRewardController& dailyRewardController)
    : signalBus(signalBus), analyticServices(analyticServices), factory(TheOnly(analyticEventFactories)),
      levelDataController(levelDataController), inventoryDataController(inventoryDataController),
      dailyRewardController(dailyRewardController) {}

// Every subscription of this handler is registered with the shared subscriptions member.
// BindHandler lets callers pass either a lambda or a member function, including one like
// SetDaysPlayed that takes no signal.
template <class Signal, class Handler>
void KandrelAnalyticHandler::On(Handler handler) {
    signalBus.Subscribe<Signal>(subscriptions, BindHandler<const Signal&>(*this, std::move(handler)));
}

// Shortcut for occasions that need nothing but one factory call. Those that need a level, a
// property or a second event use On with their own handler.
template <class Signal, class Operation>
void KandrelAnalyticHandler::Report(Operation operation) {
    On<Signal>([this, operation](const Signal& signal) {
        // A member pointer without parameters can be invoked with the factory alone. The choice is
        // made at compile time and the other branch is discarded, so app-open signals need no
        // Placement member.
        if constexpr (std::is_invocable_v<Operation, Factory&>)
            Track((factory.*operation)());
        else
            Track((factory.*operation)(signal.Placement));
    });
}

void KandrelAnalyticHandler::Initialize() {
    // Start comes before the subscriptions, so none of the handlers registered below can track
    // anything before it has been called.
    analyticServices.Start();
    FollowProgress();
    FollowInterstitialAds();
    FollowRewardedAds();
    FollowAppOpenAds();
}

// The refresh comes first so that the event goes out with current properties. It also runs when
// the event is then dropped.
void KandrelAnalyticHandler::Track(const AnyEvent& event) {
    factory.ForceUpdateAllProperties();
    // The type is checked before the cast, so As is dereferenced only for a real CustomEvent.
    // Records of other types are always sent.
    if (event.Type().id != typeid(CustomEvent) || !event.As<CustomEvent>()->EventName.empty())
        analyticServices.Track(event);
}

void KandrelAnalyticHandler::FollowProgress() {
    // Until the records are loaded, the first-open date is today's.
    On<UserDataLoadedSignal>(&KandrelAnalyticHandler::SetDaysPlayed);
    On<LevelStartedSignal>([this](const LevelStartedSignal& signal) {
        // The property takes the current level from the level data, while the two events below use
        // the level in the signal.
        analyticServices.UserProperties().Set(factory.LastLevelProperty(), levelDataController.CurrentLevel());
        Track(factory.LevelStart(signal.Level, inventoryDataController.GetCurrencyValue()));
        // Starting level 7 sends "play_level_7" in addition to the factory's record.
        TrackNamed(fmt::format("play_level_{}", signal.Level));
    });
    On<LevelEndedSignal>(&KandrelAnalyticHandler::OnLevelEnded);
    On<LevelSkippedSignal>([this](const auto& signal) { Track(factory.LevelSkipped(signal.Level, signal.Time)); });
    On<UpdateCurrencySignal>(&KandrelAnalyticHandler::OnCurrencyUpdated);
    // The presenter is dereferenced without a check, so the signal must carry a valid one.
    On<ScreenShowSignal>([this](const auto& signal) { TrackNamed(EnterEventOf(*signal.ScreenPresenter)); });
    On<TutorialCompletionSignal>(
        [this](const auto& signal) { Track(factory.TutorialCompletion(signal.Success, signal.TutorialId)); });
    On<KandrelUnlockBuildingSignal>(
        [this](const auto& signal) { Track(factory.BuildingUnlock(signal.IsUnlockSuccess)); });
}

void KandrelAnalyticHandler::FollowInterstitialAds() {
    // The factory's record may be nameless and thus dropped; the second event does not depend on
    // it. For a placement "shop" its name is "Interstitial_Eligible_shop".
    On<InterstitialAdEligibleSignal>([this](const BaseAdsSignal& ad) {
        Track(factory.InterstitialEligible(ad.Placement));
        TrackNamed("Interstitial_Eligible_" + ad.Placement);
    });
    Report<InterstitialAdCalledSignal>(&Factory::InterstitialCalled);
    Report<InterstitialAdClickedSignal>(&Factory::InterstitialClick);
    Report<InterstitialAdDownloadedSignal>(&Factory::InterstitialDownloaded);
    Report<InterstitialAdLoadFailedSignal>(&Factory::InterstitialDownloadFailed);
    On<InterstitialAdDisplayedSignal>([this](const BaseAdsSignal& ad) {
        // The properties are set ahead of both events, so that they already name this ad's
        // placement.
        SetAdProperties(factory.TotalInterstitialAdsProperty(), ad.Placement);
        Track(factory.InterstitialShow(levelDataController.CurrentLevel(), ad.Placement));
        TrackNamed("Interstitial_Displayed_" + ad.Placement);
    });
    // The closing is reported without a real level; 0 fills the parameter.
    On<InterstitialAdClosedSignal>(
        [this](const BaseAdsSignal& ad) { Track(factory.InterstitialShowCompleted(0, ad.Placement)); });
}

void KandrelAnalyticHandler::FollowRewardedAds() {
    On<RewardedInterstitialAdCompletedSignal>([this](const BaseAdsSignal& ad) {
        SetAdProperties(factory.TotalRewardedAdsProperty(), ad.Placement);
        Track(factory.RewardedInterstitialAdDisplayed(levelDataController.CurrentLevel(), ad.Placement));
    });
    Report<RewardedAdOfferSignal>(&Factory::RewardedVideoOffer);
    On<RewardedAdEligibleSignal>([this](const BaseAdsSignal& ad) {
        Track(factory.RewardedVideoEligible(ad.Placement));
        TrackNamed("Rewarded_Eligible_" + ad.Placement);
    });
    Report<RewardedAdCalledSignal>(&Factory::RewardedVideoCalled);
    Report<RewardedAdLoadClickedSignal>(&Factory::RewardedVideoClick);
    On<RewardedAdDisplayedSignal>([this](const BaseAdsSignal& ad) {
        // Uses the rewarded total, where the interstitial handler uses its own; the last placement
        // is shared by both kinds of ad.
        SetAdProperties(factory.TotalRewardedAdsProperty(), ad.Placement);
        Track(factory.RewardedVideoShow(levelDataController.CurrentLevel(), ad.Placement));
        TrackNamed("Rewarded_Displayed_" + ad.Placement);
    });
    On<RewardedAdLoadFailedSignal>(
        [this](const AdLoadFailure& ad) { Track(factory.RewardedVideoShowFail(ad.Placement, ad.Message)); });
    Report<RewardedAdLoadedSignal>(&Factory::RewardedVideoDownloaded);
    // Two signals lead to one factory method: completed passes true, and skipped, just below,
    // passes false.
    On<RewardedAdCompletedSignal>(
        [this](const BaseAdsSignal& ad) { Track(factory.RewardedVideoShowCompleted(0, ad.Placement, true)); });
    On<RewardedSkippedSignal>(
        [this](const BaseAdsSignal& ad) { Track(factory.RewardedVideoShowCompleted(0, ad.Placement, false)); });
}

// Each of these signals needs a single record and has no placement to pass on, so Report covers
// them all.
void KandrelAnalyticHandler::FollowAppOpenAds() {
    Report<AppOpenFullScreenContentOpenedSignal>(&Factory::AppOpenFullScreenContentOpened);
    Report<AppOpenFullScreenContentFailedSignal>(&Factory::AppOpenFullScreenContentFailed);
    Report<AppOpenFullScreenContentClosedSignal>(&Factory::AppOpenFullScreenContentClosed);
    Report<AppOpenLoadedSignal>(&Factory::AppOpenLoaded);
    Report<AppOpenLoadFailedSignal>(&Factory::AppOpenLoadFailed);
    Report<AppOpenEligibleSignal>(&Factory::AppOpenEligible);
    Report<AppOpenCalledSignal>(&Factory::AppOpenCalled);
    Report<AppOpenClickedSignal>(&Factory::AppOpenClicked);
}

void KandrelAnalyticHandler::OnLevelEnded(const LevelEndedSignal& signal) {
    // The counts are read from the stored data, so the result of this level must be recorded there
    // before the signal is fired.
    const LevelData level = levelDataController.GetLevelData(signal.Level);
    analyticServices.UserProperties().Set(factory.LevelMaxProperty(), levelDataController.MaxLevel());
    Track(signal.IsWin ? factory.LevelWin(signal.Level, signal.Time, level.WinCount)
                       : factory.LevelLose(signal.Level, signal.Time, level.LoseCount));
    // Sent on top of the LevelWin event. With a win count of 1 both go out; with 2 only LevelWin
    // does. A loss never gets here, whatever the count.
    if (signal.IsWin && level.WinCount == 1)
        Track(factory.FirstWin(signal.Level, signal.Time));
}

// Updates one running total per change and tracks no event. A positive amount refreshes the earned
// total; a negative one, and also zero, refreshes the spent total.
void KandrelAnalyticHandler::OnCurrencyUpdated(const UpdateCurrencySignal& signal) {
    const KandrelCurrencyData& currency = inventoryDataController.GetCurrencyData(signal.Id);
    UserProperties& properties = analyticServices.UserProperties();
    if (signal.Amount > 0)
        properties.Set(factory.TotalVirtualCurrencyEarnedProperty(), currency.TotalEarned);
    else
        properties.Set(factory.TotalVirtualCurrencySpentProperty(),
                       Saturate(std::int64_t{currency.TotalEarned} - currency.Value));
}

void KandrelAnalyticHandler::SetDaysPlayed() {
    // Counts day boundaries, not periods of 24 hours: 0 on the first day, and 1 on the next even
    // if only minutes have passed.
    const std::chrono::days played = Calendar::Now().Day() - dailyRewardController.GetFirstTimeOpenedDate().Day();
    analyticServices.UserProperties().Set(factory.DaysPlayedProperty(), static_cast<int>(played.count()));
}

/// The back ends expect the placement's name in the total as well, not a count.
void KandrelAnalyticHandler::SetAdProperties(const std::string& totalProperty, const std::string& place) {
    // With the base factory's names, an interstitial at "shop" sets both last_placement and
    // total_interstitial_ads to "shop".
    analyticServices.UserProperties().Set(factory.LastAdsPlacementProperty(), place);
    analyticServices.UserProperties().Set(totalProperty, place);
}

} // namespace Kandrel

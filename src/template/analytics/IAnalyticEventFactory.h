/*
 * Separates what happens in the game from how it is reported. KandrelAnalyticHandler listens to
 * signals, asks the one installed factory for a matching record and tracks it; it also asks for
 * the names of the user properties that it sets. An implementation therefore decides the wording
 * and content of events, while the handler decides when they occur.
 */
#pragma once

#include "services/analytics/IEvent.h"
#include "template/Prelude.h"

namespace Kandrel {

/// One publishing partner's events: which record stands for each occasion, and what the user properties are called.
/// For an occasion that the partner does not want reported, the record is a `CustomEvent` without a name.
class IAnalyticEventFactory {
public:
    // Virtual, so that deleting an implementation through a pointer to this interface runs the
    // derived destructor.
    virtual ~IAnalyticEventFactory() = default;

    // Methods whose sole parameter is the placement fit the handler's Report helper, which calls
    // them through a member pointer. Changing such a signature affects those registrations too.
    virtual AnyEvent InterstitialEligible(const std::string& place) const = 0;
    // The handler passes the current level from the level data, as the ad signal does not carry
    // one.
    virtual AnyEvent InterstitialShow(int level, const std::string& place) const = 0;
    // The level cannot be relied on here: the handler passes 0.
    virtual AnyEvent InterstitialShowCompleted(int level, const std::string& place) const = 0;
    virtual AnyEvent InterstitialShowFail(const std::string& place, const std::string& msg) const = 0;
    virtual AnyEvent InterstitialClick(const std::string& place) const = 0;
    virtual AnyEvent InterstitialDownloaded(const std::string& place) const = 0;
    virtual AnyEvent InterstitialDownloadFailed(const std::string& place) const = 0;
    virtual AnyEvent InterstitialCalled(const std::string& place) const = 0;

    virtual AnyEvent RewardedInterstitialAdDisplayed(int level, const std::string& place) const = 0;
    virtual AnyEvent RewardedVideoEligible(const std::string& place) const = 0;
    virtual AnyEvent RewardedVideoOffer(const std::string& place) const = 0;
    virtual AnyEvent RewardedVideoDownloaded(const std::string& place) const = 0;
    virtual AnyEvent RewardedVideoCalled(const std::string& place) const = 0;
    virtual AnyEvent RewardedVideoShow(int level, const std::string& place) const = 0;
    // Called for completed and skipped ads alike, with isRewarded telling them apart. The handler
    // passes 0 as the level.
    virtual AnyEvent RewardedVideoShowCompleted(int level, const std::string& place, bool isRewarded) const = 0;
    virtual AnyEvent RewardedVideoClick(const std::string& place) const = 0;
    virtual AnyEvent RewardedVideoShowFail(const std::string& place, const std::string& msg) const = 0;

    // The app-open methods take no arguments, and Report recognises them by that.
    virtual AnyEvent AppOpenCalled() const = 0;
    virtual AnyEvent AppOpenEligible() const = 0;
    virtual AnyEvent AppOpenLoadFailed() const = 0;
    virtual AnyEvent AppOpenLoaded() const = 0;
    virtual AnyEvent AppOpenFullScreenContentClosed() const = 0;
    virtual AnyEvent AppOpenFullScreenContentFailed() const = 0;
    virtual AnyEvent AppOpenFullScreenContentOpened() const = 0;
    virtual AnyEvent AppOpenClicked() const = 0;

    // loseCount comes from the stored level data and not from the signal, as does winCount in
    // LevelWin.
    virtual AnyEvent LevelLose(int level, int timeSpent, int loseCount) const = 0;
    // gold is the currency balance at the time when the level starts.
    virtual AnyEvent LevelStart(int level, int gold) const = 0;
    virtual AnyEvent LevelWin(int level, int timeSpent, int winCount) const = 0;
    // Follows LevelWin for the same level, when the stored win count is exactly 1.
    virtual AnyEvent FirstWin(int level, int timeSpent) const = 0;
    virtual AnyEvent LevelSkipped(int level, int timeSpent) const = 0;

    virtual AnyEvent EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                         const std::string& source) const = 0;
    virtual AnyEvent SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                          const std::string& itemName) const = 0;
    virtual AnyEvent TutorialCompletion(bool success, const std::string& tutorialId) const = 0;
    virtual AnyEvent BuildingUnlock(bool success) const = 0;

    /// Runs before every event that the handler tracks.
    virtual void ForceUpdateAllProperties() = 0;

    // These names are looked up each time a value is set, so an implementation should return the
    // same string throughout.
    virtual std::string LevelMaxProperty() const = 0;
    virtual std::string LastLevelProperty() const = 0;
    virtual std::string LastAdsPlacementProperty() const = 0;
    virtual std::string TotalInterstitialAdsProperty() const = 0;
    virtual std::string TotalRewardedAdsProperty() const = 0;
    virtual std::string TotalVirtualCurrencySpentProperty() const = 0;
    virtual std::string TotalVirtualCurrencyEarnedProperty() const = 0;
    virtual std::string DaysPlayedProperty() const = 0;

    // Plain data that an implementation fills in its constructor, as FenlaAnalyticEventFactory
    // does for AppsFlyer. A table left alone stays default-constructed.
    AnalyticsEventCustomizationConfig AppsFlyerAnalyticsEventCustomizationConfig;
    AnalyticsEventCustomizationConfig FireBaseAnalyticsEventCustomizationConfig;
};

} // namespace Kandrel

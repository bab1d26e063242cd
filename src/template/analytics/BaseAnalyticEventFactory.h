/*
 * Supplies an answer for each member of IAnalyticEventFactory, so that a derived class overrides
 * just the occasions where its records differ. The event methods are const and create their
 * records from the arguments. The property methods name the user properties that
 * KandrelAnalyticHandler fills in. Construction also subscribes to paid impressions, which makes
 * the object active before the handler asks it for anything.
 */
#pragma once

#include "engine/di/SignalBus.h"
#include "services/analytics/IAnalyticServices.h"
#include "template/analytics/IAnalyticEventFactory.h"

namespace Kandrel {

/// The default event set, from which a partner's derives. It also reports every paid ad impression by itself.
class BaseAnalyticEventFactory : public Owner, public IAnalyticEventFactory {
public:
    AnyEvent InterstitialEligible(const std::string& place) const override;
    AnyEvent InterstitialShow(int level, const std::string& place) const override;
    AnyEvent InterstitialShowCompleted(int level, const std::string& place) const override;
    // The default record leaves out msg; a derived class can override this to report it.
    AnyEvent InterstitialShowFail(const std::string& place, const std::string& msg) const override;
    AnyEvent InterstitialClick(const std::string& place) const override;
    AnyEvent InterstitialDownloaded(const std::string& place) const override;
    AnyEvent InterstitialDownloadFailed(const std::string& place) const override;
    AnyEvent InterstitialCalled(const std::string& place) const override;

    // Returns the nameless CustomEvent by default, as do RewardedVideoClick and
    // RewardedVideoShowFail, so the handler sends nothing for these three.
    AnyEvent RewardedInterstitialAdDisplayed(int level, const std::string& place) const override;
    AnyEvent RewardedVideoEligible(const std::string& place) const override;
    AnyEvent RewardedVideoOffer(const std::string& place) const override;
    AnyEvent RewardedVideoDownloaded(const std::string& place) const override;
    AnyEvent RewardedVideoCalled(const std::string& place) const override;
    AnyEvent RewardedVideoShow(int level, const std::string& place) const override;
    // isRewarded chooses the record: RewardedAdCompleted when true, RewardedSkipped when false.
    AnyEvent RewardedVideoShowCompleted(int level, const std::string& place, bool isRewarded) const override;
    AnyEvent RewardedVideoClick(const std::string& place) const override;
    AnyEvent RewardedVideoShowFail(const std::string& place, const std::string& msg) const override;

    AnyEvent AppOpenCalled() const override;
    AnyEvent AppOpenEligible() const override;
    AnyEvent AppOpenLoadFailed() const override;
    AnyEvent AppOpenLoaded() const override;
    AnyEvent AppOpenFullScreenContentClosed() const override;
    AnyEvent AppOpenFullScreenContentFailed() const override;
    AnyEvent AppOpenFullScreenContentOpened() const override;
    AnyEvent AppOpenClicked() const override;

    // timeSpent is passed on in the unit in which the level signal delivers it; nothing here
    // converts it.
    AnyEvent LevelLose(int level, int timeSpent, int loseCount) const override;
    AnyEvent LevelStart(int level, int gold) const override;
    AnyEvent LevelWin(int level, int timeSpent, int winCount) const override;
    AnyEvent FirstWin(int level, int timeSpent) const override;
    AnyEvent LevelSkipped(int level, int timeSpent) const override;

    AnyEvent EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                 const std::string& source) const override;
    AnyEvent SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                  const std::string& itemName) const override;
    AnyEvent TutorialCompletion(bool success, const std::string& tutorialId) const override;
    AnyEvent BuildingUnlock(bool success) const override;

    // A hook for derived classes, empty here. The handler's Track calls it ahead of the event, so
    // an override can bring user properties up to date before the event goes out.
    void ForceUpdateAllProperties() override {}

    // These strings are the keys under which the handler sets its values. A changed string sends
    // later values to a different property, while those already reported stay under the old one.
    std::string LevelMaxProperty() const override { return "level_max"; }
    std::string LastLevelProperty() const override { return "last_level"; }
    std::string LastAdsPlacementProperty() const override { return "last_placement"; }
    // Despite its name, this property and the next receive the placement of the latest ad, as the
    // handler's SetAdProperties does it.
    std::string TotalInterstitialAdsProperty() const override { return "total_interstitial_ads"; }
    std::string TotalRewardedAdsProperty() const override { return "total_rewarded_ads"; }
    // The handler derives the amount spent from the total earned minus the current balance, rather
    // than adding up single payments.
    std::string TotalVirtualCurrencySpentProperty() const override { return "total_spent"; }
    std::string TotalVirtualCurrencyEarnedProperty() const override { return "total_earned"; }
    std::string DaysPlayedProperty() const override { return "days_played"; }

protected:
    // Protected, so this class cannot be created by itself, only as the base of a derived factory.
    // The derived constructor has to pass on both references.
    BaseAnalyticEventFactory(SignalBus& signalBus, IAnalyticServices& analyticServices);

    /// The name of the event for a paid impression.
    virtual std::string EvenName() const { return "ad_impression"; }

    DESCRIBE(BaseAnalyticEventFactory, (IAnalyticEventFactory))
};

} // namespace Kandrel

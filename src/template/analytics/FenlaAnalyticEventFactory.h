/*
 * Declares the partner's deviations from the default event set, together with the two services
 * that its records draw on.
 */
#pragma once

#include "template/analytics/BaseAnalyticEventFactory.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/internet/IInternetService.h"

namespace Kandrel {

/// The event set of the partner that this game is built for.
class FenlaAnalyticEventFactory final : public BaseAnalyticEventFactory {
public:
    // The signal bus and the analytic services are handed to the base class, while the other two
    // are kept here.
    FenlaAnalyticEventFactory(SignalBus& signalBus, IAnalyticServices& analyticServices,
                              IInternetService& internetService, KandrelLevelDataController& levelDataController);

    // Only occasions whose records differ are overridden. Removing one of these lines and its
    // definition brings back the default record without any compile error.
    AnyEvent InterstitialShow(int level, const std::string& place) const override;
    AnyEvent InterstitialShowCompleted(int level, const std::string& place) const override;
    AnyEvent RewardedVideoEligible(const std::string& place) const override;
    AnyEvent RewardedVideoOffer(const std::string& place) const override;
    AnyEvent RewardedVideoDownloaded(const std::string& place) const override;
    AnyEvent RewardedVideoCalled(const std::string& place) const override;
    AnyEvent RewardedVideoShow(int level, const std::string& place) const override;
    AnyEvent RewardedVideoShowCompleted(int level, const std::string& place, bool isRewarded) const override;
    AnyEvent LevelLose(int level, int timeSpent, int loseCount) const override;
    AnyEvent LevelStart(int level, int gold) const override;
    AnyEvent LevelWin(int level, int timeSpent, int winCount) const override;
    AnyEvent LevelSkipped(int level, int timeSpent) const override;

private:
    // Both references are borrowed and read while records are being built, so the services must
    // live at least as long as this factory.
    const IInternetService& internetService;
    KandrelLevelDataController& levelDataController;

    DESCRIBE(FenlaAnalyticEventFactory, (BaseAnalyticEventFactory))
};

} // namespace Kandrel

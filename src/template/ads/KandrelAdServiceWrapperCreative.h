/*
 * Answers ad requests on the spot: both readiness checks return true, and the two show methods run
 * their callbacks before they return. A KandrelAdsButton wired to this class finds its wait
 * condition true at the first check.
 */
#pragma once

#include "template/ads/KandrelAdServiceWrapper.h"

namespace Kandrel {

/// For builds in which promotional videos are recorded: shows nothing that is asked for, and grants every reward.
class KandrelAdServiceWrapperCreative final : public KandrelAdServiceWrapper {
public:
    using KandrelAdServiceWrapper::KandrelAdServiceWrapper;

    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    void ShowMREC(AdViewPosition) override {}
    void HideMREC(AdViewPosition) override {}
    void RewardedAdOffer(const std::string&) override {}
    bool IsInterstitialAdReady(const std::string&) const override { return true; }
    bool IsRewardedAdReady(const std::string&) const override { return true; }

    // The callback gets true although the method returns false, so a caller must not take one for
    // the other. An empty callback is skipped, because calling an empty std::function throws.
    bool ShowInterstitialAd(const Owner&, const std::string&, bool = false,
                            std::function<void(bool)> onShowInterstitialFinished = {}) override {
        if (onShowInterstitialFinished)
            onShowInterstitialFinished(true);
        return false;
    }

    // The second callback is left unnamed and is not run, so a caller sees completion as the sole
    // outcome.
    void ShowRewardedAd(const Owner&, const std::string&, std::function<void()> onComplete,
                        std::function<void()> = {}) override {
        if (onComplete)
            onComplete();
    }

    DESCRIBE(KandrelAdServiceWrapperCreative, (KandrelAdServiceWrapper))
};

} // namespace Kandrel

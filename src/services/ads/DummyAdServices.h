/*
 * Implements the ad interfaces with no network behind them, so that game code can ask for an ad,
 * show it and go on. The main and app-open services are ready at any time and log each show, while
 * the backfill service has nothing and stays silent. None of them fires a signal, so code that
 * waits for an ad's signals hears nothing from these classes.
 */
#pragma once

#include "foundation/logging/ILogService.h"
#include "services/Prelude.h"
#include "services/ads/IAdServices.h"

// For a build without ad networks: they only write to the log.
namespace Services {

/// Always ready, and rewards at once.
class DummyAdServiceIml final : public IAdServices {
public:
    // Keeps a reference, so the log service must outlive this object.
    explicit DummyAdServiceIml(ILogService& logService) : logService(logService) {}

    bool IsAdsInitialized() const override { return true; }
    bool IsInterstitialAdReady(const std::string&) const override { return true; }
    bool IsRewardedAdReady(const std::string&) const override { return true; }
    // Not part of `IAdServices`, like the other methods here without `override`, so it can be
    // called only through the concrete type.
    bool IsRewardedInterstitialAdReady() const { return true; }

    void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
    void HideBannedAd() override { logService.Log("Dummy hide banner ad"); }
    void DestroyBannerAd() override { logService.Log("Dummy destroy banner ad"); }
    void ShowInterstitialAd(const std::string& place) override {
        logService.Log("Dummy show Interstitial ad at " + place);
    }
    // Takes no callback and so rewards nothing; the overload below is the one that the interface
    // offers.
    void ShowRewardedAd(const std::string& place) { logService.Log("Dummy show Reward ad at " + place); }
    void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted) override;
    void ShowRewardedInterstitialAd(const std::string& place);
    void ShowRewardedInterstitialAd(const std::string& place, const std::function<void()>& onCompleted);

    void GrantDataPrivacyConsent() { logService.Log("Dummy Grant consent"); }
    void RevokeDataPrivacyConsent() { logService.Log("Dummy Revoke consent"); }
    void GrantDataPrivacyConsent(AdNetwork adNetwork);
    void RevokeDataPrivacyConsent(AdNetwork adNetwork);
    // No consent is stored, so the answer is `Granted` even after a revoke.
    ConsentStatus GetDataPrivacyConsent(AdNetwork) const { return ConsentStatus::Granted; }

private:
    // `kind` is used only in the log text. `onCompleted` may be empty, and is run before the call
    // returns.
    void Reward(std::string_view kind, std::string_view place, const std::function<void()>& onCompleted);

    ILogService& logService;

    DESCRIBE(DummyAdServiceIml, (IAdServices))
};

class DummyAOAAdServiceIml final : public IAOAAdService {
public:
    explicit DummyAOAAdServiceIml(ILogService& logService) : logService(logService) {}

    // Showing an ad does not use it up: the answer is still true afterwards.
    bool IsAOAReady() const override { return true; }
    void ShowAOAAds() override { logService.Log("Dummy show app open ad"); }

private:
    ILogService& logService;

    DESCRIBE(DummyAOAAdServiceIml, (IAOAAdService))
};

/// Never has an ad.
class DummyIBackFillService final : public IBackFillAdsService {
public:
    // A caller that asks first never gets to the show below, and a load does not change the
    // answer.
    bool IsInterstitialAdReady(const std::string&) const override { return false; }
    void ShowInterstitialAd(const std::string&) override {}
    void LoadInterstitialAd(const std::string&) override {}

    DESCRIBE(DummyIBackFillService, (IBackFillAdsService))
};

} // namespace Services

/*
 * Holds the dummy methods that have to build their log text or run a callback. Both shows that
 * take a callback go through `Reward`, so they treat an empty one alike. The size given for a
 * banner is ignored.
 */
#include "services/ads/DummyAdServices.h"

#include "engine/core/TypeOf.h"

namespace Services {

void DummyAdServiceIml::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int /*width*/, int /*height*/) {
    logService.Log("Dummy show banner ad ay " + TextOf(bannerAdsPosition));
}

void DummyAdServiceIml::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted) {
    Reward("Reward", place, onCompleted);
}

void DummyAdServiceIml::ShowRewardedInterstitialAd(const std::string& place) {
    logService.Log("Dummy show Rewarded Interstitial ad at " + place);
}

void DummyAdServiceIml::ShowRewardedInterstitialAd(const std::string& place, const std::function<void()>& onCompleted) {
    Reward("Rewarded Interstitial", place, onCompleted);
}

void DummyAdServiceIml::GrantDataPrivacyConsent(AdNetwork adNetwork) {
    logService.Log("Dummy Grant consent " + TextOf(adNetwork));
}

void DummyAdServiceIml::RevokeDataPrivacyConsent(AdNetwork adNetwork) {
    logService.Log("Dummy revoke consent " + TextOf(adNetwork));
}

void DummyAdServiceIml::Reward(std::string_view kind, std::string_view place,
                               const std::function<void()>& onCompleted) {
    // Calling an empty `std::function` throws, hence the test. The action runs before the line is
    // logged, so an action that throws leaves no line, and whatever it logs itself comes first.
    if (onCompleted)
        onCompleted();
    logService.Log(
        fmt::format("Dummy show {} ad at {} then do {}", kind, place, onCompleted ? "the action" : "nothing"));
}

} // namespace Services

/*
 * Copies remote config values into plain fields, so that their readers need no key lookup. The
 * base class decides when to read: once in `Initialize`, then again after each fetch signal. The
 * derived classes only say which key goes into which field. Until `Initialize` has run, the fields
 * hold false, zero or nothing.
 */
#include "services/ads/AdServicesConfig.h"

#include <boost/algorithm/string/split.hpp>

namespace Services {

using namespace RemoteConfigHelpers;

void RemoteSwitches::Initialize() {
    signalBus.Subscribe<RemoteConfigFetchedSucceededSignal>(*this, &RemoteSwitches::OnRemoteConfigFetchedSucceeded);
    ReadValues();
}

void RemoteSwitches::OnRemoteConfigFetchedSucceeded() {
    // Must come before `ReadValues`, because the three readers choose their source by this flag.
    // The other way round, the first fetch would only copy the defaults again.
    IsFetchSucceeded = true;
    ReadValues();
}

// Like the two readers below, it turns to the remote value only after a successful fetch; the
// setting is handed over in both cases.
bool RemoteSwitches::Bool(std::string_view key) const {
    return IsFetchSucceeded ? GetBoolRemoteValue(remoteConfig, remoteConfigSetting, key)
                            : GetBoolDefaultValue(remoteConfigSetting, key);
}

int RemoteSwitches::Int(std::string_view key) const {
    return IsFetchSucceeded ? GetIntRemoteValue(remoteConfig, remoteConfigSetting, key)
                            : GetIntDefaultValue(remoteConfigSetting, key);
}

std::string RemoteSwitches::Text(std::string_view key) const {
    return IsFetchSucceeded ? GetStringRemoteValue(remoteConfig, remoteConfigSetting, key)
                            : GetStringDefaultValue(remoteConfigSetting, key);
}

void AdServicesConfig::ReadValues() {
    namespace Key = RemoteConfigKey;
    EnableBannerAd = Bool(Key::EnableBannerAD);
    EnableInterstitialAd = Bool(Key::EnableInterstitialAD);
    EnableMRECAd = Bool(Key::EnableMrecAD);
    EnableAOAAd = Bool(Key::EnableAoaAD);
    EnableRewardedAd = Bool(Key::EnableRewardedAD);
    EnableRewardedInterstitialAd = Bool(Key::EnableRewardedInterstitialAD);
    EnableNativeAd = Bool(Key::EnableNativeAD);
    IntervalLoadAds = Int(Key::IntervalLoadAds);
    MinPauseSecondToShowAoaAd = Int(Key::MinPauseSecondToShowAoaAD);
    AOAStartSession = Int(Key::AoaStartSession);
    InterstitialAdInterval = Int(Key::InterstitialADInterval);
    InterstitialAdStartLevel = Int(Key::InterstitialADStartLevel);
    // Replaces the names of the last read. Spaces are not trimmed: "Pause, Quit" gives "Pause" and
    // " Quit", and the second does not equal the placement name "Quit".
    boost::split(InterstitialAdActivePlacements, Text(Key::InterstitialAdActivePlacements),
                 [](char c) { return c == ','; });
    DelayFirstInterstitialAdInterval = Int(Key::DelayFirstIntersADInterval);
    DelayFirstInterNewSession = Int(Key::DelayFirstIntersNewSession);
    ResetInterAdIntervalAfterRewardAd = Bool(Key::ResetInterAdIntervalAfterRewardAd);
}

void MiscConfig::ReadValues() {
    EnableUMP = Bool(RemoteConfigKey::EnableUmp);
}

} // namespace Services

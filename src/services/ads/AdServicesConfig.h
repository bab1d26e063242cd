#pragma once

#include "engine/di/Hooks.h"
#include "engine/di/SignalBus.h"
#include "services/remote_config/RemoteConfigSetting.h"

namespace Services {

/// Typed copies of remote keys: their defaults from `Initialize` on, their remote values after each successful fetch.
class RemoteSwitches : public Owner, public IInitializable {
public:
    RemoteSwitches(SignalBus& signalBus, IRemoteConfig& remoteConfig, RemoteConfigSetting& remoteConfigSetting)
        : signalBus(signalBus), remoteConfig(remoteConfig), remoteConfigSetting(remoteConfigSetting) {}

    void Initialize() final;

    /// False until the first successful fetch.
    bool IsFetchSucceeded = false;

protected:
    /// Sets every value through the three readers.
    virtual void ReadValues() = 0;
    bool Bool(std::string_view key) const;
    int Int(std::string_view key) const;
    std::string Text(std::string_view key) const;

private:
    void OnRemoteConfigFetchedSucceeded();

    SignalBus& signalBus;
    IRemoteConfig& remoteConfig;
    RemoteConfigSetting& remoteConfigSetting;

    DESCRIBE(RemoteSwitches, (IInitializable))
};

/// Which ads appear, and how often. Times are seconds.
class AdServicesConfig final : public RemoteSwitches {
public:
    using RemoteSwitches::RemoteSwitches;

    bool EnableBannerAd = false;
    bool EnableInterstitialAd = false;
    bool EnableMRECAd = false;
    bool EnableAOAAd = false;
    bool EnableRewardedAd = false;
    bool EnableRewardedInterstitialAd = false;
    bool EnableNativeAd = false;
    int IntervalLoadAds = 0;
    int MinPauseSecondToShowAoaAd = 0;
    int AOAStartSession = 0;
    int InterstitialAdInterval = 0;
    int InterstitialAdStartLevel = 0;
    /// Split at every comma with empty names kept, so the empty text gives one empty name.
    std::vector<std::string> InterstitialAdActivePlacements;
    int DelayFirstInterstitialAdInterval = 0;
    int DelayFirstInterNewSession = 0;
    bool ResetInterAdIntervalAfterRewardAd = false;

private:
    void ReadValues() override;

    DESCRIBE(AdServicesConfig, (RemoteSwitches))
};

class MiscConfig final : public RemoteSwitches {
public:
    using RemoteSwitches::RemoteSwitches;

    bool EnableUMP = false;

private:
    void ReadValues() override;

    DESCRIBE(MiscConfig, (RemoteSwitches))
};

} // namespace Services

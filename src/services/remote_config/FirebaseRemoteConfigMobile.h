#pragma once

#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "foundation/logging/ILogService.h"
#include "platform/sdk/RemoteValuesSdk.h"
#include "services/remote_config/IRemoteConfig.h"

namespace Services {

/// Fetches once, in the first frame, and never tries again. Until that has succeeded the typed getters give their
/// defaults; the text getter gives whatever the back end already holds.
class FirebaseRemoteConfigMobile final : public Component, public IRemoteConfig {
public:
    bool IsConfigFetchedSucceed() const override { return isFetched; }
    bool HasKey(const std::string& key) const { return sdk->Value(key).has_value(); }

    std::string GetRemoteConfigStringValue(const std::string& key, std::string defaultValue) const override;
    /// A text that is no bool gives false, where a text that is no number gives the default.
    bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) const override;
    std::int64_t GetRemoteConfigLongValue(const std::string& key, std::int64_t defaultValue) const override;
    double GetRemoteConfigDoubleValue(const std::string& key, double defaultValue) const override;
    int GetRemoteConfigIntValue(const std::string& key, int defaultValue) const override;
    float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) const override;

private:
    void Start() override { InitFirebase(); }

    Task<> InitFirebase();
    Task<> FetchDataAsync();
    Task<> FetchComplete();
    template <class T>
    T Read(const std::string& key, T whenAbsent, T whenMalformed) const;

    Injected<ILogService> logger;
    Injected<SignalBus> signalBus;
    Injected<Platform::IRemoteValuesSdk> sdk;
    bool isFetched = false;

    DESCRIBE(FirebaseRemoteConfigMobile, (Component, IRemoteConfig), logger, signalBus, sdk)
};

} // namespace Services

#pragma once

#include <functional>
#include <string>

#include "engine/core/Describe.h"
#include "engine/core/Owner.h"
#include "services/Prelude.h"

namespace Services {

/// Fired at most once a launch, when the fetched values have become readable.
struct RemoteConfigFetchedSucceededSignal {};

/// Values by key that can change without a new build.
///
/// Each Async form calls `setter` once, in a later frame, as soon as a fetch has succeeded; never if none does or
/// `owner` dies first.
class IRemoteConfig {
public:
    template <class T>
    using Setter = std::function<void(T)>;

    virtual ~IRemoteConfig() = default;

    virtual bool IsConfigFetchedSucceed() const = 0;

    virtual std::string GetRemoteConfigStringValue(const std::string& key, std::string defaultValue) const = 0;
    virtual bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) const = 0;
    virtual std::int64_t GetRemoteConfigLongValue(const std::string& key, std::int64_t defaultValue) const = 0;
    virtual double GetRemoteConfigDoubleValue(const std::string& key, double defaultValue) const = 0;
    virtual int GetRemoteConfigIntValue(const std::string& key, int defaultValue) const = 0;
    virtual float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) const = 0;

    void GetRemoteConfigStringValueAsync(const Owner& owner, std::string key, Setter<std::string> setter,
                                         std::string defaultValue) const;
    void GetRemoteConfigBoolValueAsync(const Owner& owner, std::string key, Setter<bool> setter,
                                       bool defaultValue) const;
    void GetRemoteConfigLongValueAsync(const Owner& owner, std::string key, Setter<std::int64_t> setter,
                                       std::int64_t defaultValue) const;
    void GetRemoteConfigDoubleValueAsync(const Owner& owner, std::string key, Setter<double> setter,
                                         double defaultValue) const;
    void GetRemoteConfigIntValueAsync(const Owner& owner, std::string key, Setter<int> setter, int defaultValue) const;
    void GetRemoteConfigFloatValueAsync(const Owner& owner, std::string key, Setter<float> setter,
                                        float defaultValue) const;
};

/// For a build without a back end: always fetched, and holds nothing.
class FirebaseRemoteConfigDummyManager final : public IRemoteConfig {
public:
    bool IsConfigFetchedSucceed() const override { return true; }
    std::string GetRemoteConfigStringValue(const std::string&, std::string) const override { return {}; }
    bool GetRemoteConfigBoolValue(const std::string&, bool defaultValue) const override { return defaultValue; }
    std::int64_t GetRemoteConfigLongValue(const std::string&, std::int64_t defaultValue) const override {
        return defaultValue;
    }
    double GetRemoteConfigDoubleValue(const std::string&, double defaultValue) const override { return defaultValue; }
    int GetRemoteConfigIntValue(const std::string&, int defaultValue) const override { return defaultValue; }
    float GetRemoteConfigFloatValue(const std::string&, float defaultValue) const override { return defaultValue; }

    DESCRIBE(FirebaseRemoteConfigDummyManager, (IRemoteConfig))
};

} // namespace Services

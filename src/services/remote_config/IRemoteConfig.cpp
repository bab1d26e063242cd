/*
 * Implements the Async getters, which differ only in their type: each starts the same coroutine
 * with the matching synchronous getter. The coroutine waits frame by frame for a successful fetch,
 * reads the key once and hands the result to the setter.
 */
#include "services/remote_config/IRemoteConfig.h"

#include "engine/core/Scheduler.h"

namespace Services {
namespace {

// Key, setter and default are taken by value because the coroutine outlives the call that started
// it, and references to the caller's arguments would dangle. `config` is a plain pointer, so the
// object must live as long as the wait; the owner is named only to bind the task's life to it.
template <class T>
Task<> ReadAfterFetch(const Owner&, const IRemoteConfig* config,
                      T (IRemoteConfig::*getter)(const std::string&, T) const, std::string key,
                      IRemoteConfig::Setter<T> setter, T defaultValue) {
    // Waits before the first check, so the setter does not run inside the caller's own call even
    // when the values are already there. With the dummy manager it runs after one frame.
    do
        co_await NextFrame();
    while (!config->IsConfigFetchedSucceed());
    // The getter is virtual, so the call through the pointer reaches the implementing class. A key
    // that the fetch did not bring still calls the setter, with what that getter gives for it.
    setter((config->*getter)(key, std::move(defaultValue)));
}

} // namespace

void IRemoteConfig::GetRemoteConfigStringValueAsync(const Owner& owner, std::string key, Setter<std::string> setter,
                                                    std::string defaultValue) const {
    ReadAfterFetch(owner, this, &IRemoteConfig::GetRemoteConfigStringValue, std::move(key), std::move(setter),
                   std::move(defaultValue));
}

void IRemoteConfig::GetRemoteConfigBoolValueAsync(const Owner& owner, std::string key, Setter<bool> setter,
                                                  bool defaultValue) const {
    ReadAfterFetch(owner, this, &IRemoteConfig::GetRemoteConfigBoolValue, std::move(key), std::move(setter),
                   defaultValue);
}

// `T` is deduced from the getter, the setter and the default together, so all three must agree on
// `std::int64_t`; an `int` default would not compile.
void IRemoteConfig::GetRemoteConfigLongValueAsync(const Owner& owner, std::string key, Setter<std::int64_t> setter,
                                                  std::int64_t defaultValue) const {
    ReadAfterFetch(owner, this, &IRemoteConfig::GetRemoteConfigLongValue, std::move(key), std::move(setter),
                   defaultValue);
}

void IRemoteConfig::GetRemoteConfigDoubleValueAsync(const Owner& owner, std::string key, Setter<double> setter,
                                                    double defaultValue) const {
    ReadAfterFetch(owner, this, &IRemoteConfig::GetRemoteConfigDoubleValue, std::move(key), std::move(setter),
                   defaultValue);
}

void IRemoteConfig::GetRemoteConfigIntValueAsync(const Owner& owner, std::string key, Setter<int> setter,
                                                 int defaultValue) const {
    ReadAfterFetch(owner, this, &IRemoteConfig::GetRemoteConfigIntValue, std::move(key), std::move(setter),
                   defaultValue);
}

void IRemoteConfig::GetRemoteConfigFloatValueAsync(const Owner& owner, std::string key, Setter<float> setter,
                                                   float defaultValue) const {
    ReadAfterFetch(owner, this, &IRemoteConfig::GetRemoteConfigFloatValue, std::move(key), std::move(setter),
                   defaultValue);
}

} // namespace Services

/*
 * Two abstract back ends for reporting what happens in the game, so that callers need not know
 * which implementation is bound. One takes events whose parameters keep their type as a number or
 * a text. The other takes texts only, and has separate calls for setting it up, for starting it
 * and for ad revenue.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"
#include "platform/Prelude.h"

namespace Platform {

/// A back end that takes events with typed parameters.
class IAnalyticsSdk {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Parameters = OrderedMap<std::string, Value>;

    virtual ~IAnalyticsSdk() = default;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

/// A back end that credits installs and ad revenue to their sources. All its values are texts.
class IAttributionSdk {
public:
    using Texts = OrderedMap<std::string, std::string>;

    // `LocalAttribution` writes these values to its journal as plain integers, so changing a
    // number changes what the lines already written mean.
    enum class MediationNetwork { AdMob = 1, IronSource = 2, AppLovinMax = 3, EngineAds = 11, Custom = 12 };

    virtual ~IAttributionSdk() = default;

    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void StartSdk() = 0;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetAdditionalData(const Texts& data) = 0;
    virtual void SendEvent(const std::string& name, const Texts& values) = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation, double revenue,
                              const std::string& currency, const Texts& parameters) = 0;
};

} // namespace Platform

#pragma once

#include "services/ads/ThirdPartiesConfig.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/remote_config/RemoteConfigSetting.h"
#include "support/StandIns.h"

namespace Testing {

/// The real ad, analytics and remote-value services over the stand-ins, with the shipped settings. Change the settings,
/// steer the stand-ins or bind more, then call `Start`.
class ServicesApp : public TestApp {
public:
    /// The types that `settings` registers are added to those of the services. For `remoteValues` see `StandIns`.
    explicit ServicesApp(const std::optional<std::string>& remoteValues = "{}", TestAppSettings settings = {});

    template <class T>
    T& Get() {
        return Container().Resolve<T>();
    }
    Services::AdSettings& AdSettings() { return Get<Services::ThirdPartiesConfig>().AdSettings; }

    /// Starts the container and the analytics service, and lets the stand-ins settle.
    void Start();
    /// The ad signals since the last call, each as `RewardedSkipped(place)` or `RewardedAdLoadFailed(place, message)`.
    std::vector<std::string> TakeAdSignals() { return std::exchange(adSignals, {}); }
    /// Puts a line of the test's own among the ad signals, to show when something happened.
    std::function<void()> Note(std::string text);

    StandIns sdk;
    /// The attribution tracker's. It starts with one name, because that tracker complains of having none.
    std::shared_ptr<Services::AnalyticsEventCustomizationConfig> attributionNames;

private:
    Engine::Scope recording;
    std::vector<std::string> adSignals;
};

} // namespace Testing

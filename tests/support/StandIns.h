#pragma once

#include "platform/sdk/SdkStandIns.h"
#include "platform/sdk/local/LocalMediation.h"
#include "support/TestApp.h"

namespace Testing {

/// The SDK stand-ins of a test app. Make it before the container starts. The app needs `Platform::RegisterSdkTypes`,
/// and for showing ads the shipped content and an event system.
class StandIns {
public:
    /// `remoteValues` is the JSON that the fetch finds: "{}" turns every ad on. None for the shipped file.
    explicit StandIns(TestApp& app, const std::optional<std::string>& remoteValues = "{}");

    /// Set their `formatOutcomes` or `unitOutcomes` to make ads fail.
    Platform::LocalAdNetwork& MainNetwork() const {
        return app.Container().Resolve<Platform::LocalMediation>().network;
    }
    Platform::LocalAdNetwork& FallbackNetwork() const { return app.Container().Resolve<Platform::LocalAdNetwork>(); }
    /// Runs until the remote values are in and the first ads have loaded or failed.
    void Settle() const { app.Step(30); }

    /// The card of that format, if one is on the screen.
    static Engine::Ref<Engine::SceneObject> Card(Platform::AdFormat format);
    /// Taps what lies at a path such as "AdCard_Rewarded/Panel/Close". Throws when a player could not.
    void Tap(std::string_view path) const;
    /// Taps the cross of a full-screen ad, and runs until the game has been told.
    void CloseAd(Platform::AdFormat format) const;
    /// Waits out the countdown of the rewarded ad, then closes it.
    void WatchRewardedAd() const;

    /// What "firebase" or "appsflyer" was handed since the last call for that sink, as the name and the remaining
    /// members of each line: `level_start {"parameters":{"level":3}}`. `kind` narrows it down, to "event" for one.
    std::vector<std::string> TakeSent(const std::string& sink, std::string_view kind = {});

private:
    TestApp& app;
    TempFolder folder;
    std::map<std::string, std::size_t> linesTaken;
};

} // namespace Testing

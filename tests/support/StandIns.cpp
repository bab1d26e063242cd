/*
 * Steers ads and analytics from the outside, as a player and a log reader would. Ads are scene
 * objects named after their format, found below the persistent scene's root and closed by
 * simulated taps. Events are read back from the file that `AnalyticsJournal` names, with a mark
 * for each sink so that repeated calls give only new lines. The constructor does the binding, so
 * it has to come before the container is used.
 */
#include "support/StandIns.h"

#include <nlohmann/json.hpp>

#include "engine/ui/EventSystem.h"
#include "platform/sdk/local/LocalAnalytics.h"

namespace Testing {

using namespace Platform;

namespace {

Ref<SceneObject> Find(std::string_view path) {
    return World::Current().PersistentScene().Root().Find(path);
}

} // namespace

StandIns::StandIns(TestApp& app, const std::optional<std::string>& remoteValues) : app(app) {
    SdkOptions options;
    if (remoteValues) {
        folder.Write("remote.json", *remoteValues);
        options.remoteConfigFile = folder.Path() / "remote.json";
    }
    BindSdkStandIns(app.Container(), options);
}

Ref<SceneObject> StandIns::Card(AdFormat format) {
    return Find("AdCard_" + TextOf(format));
}

void StandIns::Tap(std::string_view path) const {
    // One frame runs first, so that the object and its tap point are looked up as they stand after
    // it.
    app.Step();
    const Ref<SceneObject> target = Find(path);
    const std::optional<Vector2> point = target ? EventSystem::FindTapPoint(*target) : std::nullopt;
    if (!point)
        throw std::runtime_error(fmt::format("{} cannot be tapped", path));
    app.Tap(*point);
}

void StandIns::CloseAd(AdFormat format) const {
    Tap(fmt::format("AdCard_{}/Panel/Close", TextOf(format)));
    app.Step();
}

void StandIns::WatchRewardedAd() const {
    // 3.1 seconds make 186 frames.
    app.RunFor(3.1);
    CloseAd(AdFormat::Rewarded);
}

std::vector<std::string> StandIns::TakeSent(const std::string& sink, std::string_view kind) {
    std::vector<std::string> sent;
    std::ifstream file(app.Container().Resolve<AnalyticsJournal>().file);
    std::size_t count = 0;
    for (std::string text; std::getline(file, text);) {
        // The marks count lines of the whole file, not of one sink: if the last call for this sink
        // read 5 lines, this one starts at the sixth, whichever sinks those 5 belonged to.
        if (++count <= linesTaken[sink])
            continue;
        auto line = nlohmann::ordered_json::parse(text);
        if (line.at("sink") != sink || (!kind.empty() && line.at("kind") != kind))
            continue;
        const std::string name = line.at("name");
        for (const char* common : {"time", "sink", "kind", "name"})
            line.erase(common);
        sent.push_back(line.empty() ? name : name + " " + line.dump());
    }
    // Lines that `kind` filtered out are marked as taken too, so a later call for this sink will
    // not return them.
    linesTaken[sink] = count;
    return sent;
}

} // namespace Testing

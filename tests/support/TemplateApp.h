#pragma once

#include <gmock/gmock.h>

#include "support/FoundationApp.h"
#include "support/StandIns.h"
#include "template/Prelude.h"

namespace Testing {

struct TemplateAppSettings : TestAppSettings {
    /// Runs after the template's installer, before the container starts.
    FoundationApp::Installation install;
    /// Off, the records and tables are left for a loading screen to read, and no scene is opened.
    bool loaded = true;
    /// The JSON that the remote fetch finds: "{}" turns every ad on. None for the shipped file.
    std::optional<std::string> remoteValues;
};

/// A base of its own, so that it exists while `FoundationApp` installs.
struct WithStandIns {
    std::optional<StandIns> sdk;
};

/// The app as its loading screen leaves it: the foundation and the template installed over the shipped content and the
/// SDK stand-ins, records and tables loaded, and an empty scene "Stage", with a camera and a canvas.
/// `registerTypes` has only the layers above the template to add.
class TemplateApp : public WithStandIns, public FoundationApp {
public:
    explicit TemplateApp(const TemplateAppSettings& settings = {});

    /// An injected copy of the template among the open screens.
    Engine::Ref<Engine::SceneObject> Show(std::string_view address);
};

/// A test whose app can be started again on what it has stored. Change `settings`, then call `Launch`.
class TemplateTest : public testing::Test {
protected:
    /// An app that is running dies first without a chance to save, as in a crash.
    void Launch();
    /// Quits properly, and starts again `away` later.
    void Relaunch(Engine::TimeSpan away = {});

    template <class T>
    T& Get() {
        return app->Get<T>();
    }

    /// Gathers every such signal that is fired from now on, until the app ends.
    template <class Signal>
    std::vector<Signal>& Record() {
        const auto fired = std::make_shared<std::vector<Signal>>();
        auto& bus = Get<Engine::SignalBus>();
        bus.template Subscribe<Signal>(bus, [fired](const Signal& signal) { fired->push_back(signal); });
        return *fired;
    }

    TempFolder dataFolder;
    TemplateAppSettings settings;
    std::optional<TemplateApp> app;
};

} // namespace Testing

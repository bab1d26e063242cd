#pragma once

#include "foundation/Prelude.h"
#include "support/TestApp.h"

namespace Testing {

/// A test app on the game's content whose container has started with `BrevantInstaller`, an event system and, unless
/// `install` binds one, a `SoundSetting`. Its `VykConfig` is empty, unless the test brings its own file.
class FoundationApp : public TestApp {
public:
    using Installation = std::function<void(Engine::Container&)>;

    /// `settings.registerTypes` adds to the types of the foundation and the screen flow.
    explicit FoundationApp(const TestAppSettings& settings = {}, const Installation& install = {});

    template <class Service>
    Service& Get() {
        return Engine::SceneLoader::Current().CurrentContainer().Resolve<Service>();
    }

    /// Opens the scene at `address`. The default one has nothing but a canvas for the screen manager.
    Engine::Scene& OpenScene(std::string_view address = "CanvasScene");
    /// Taps the object as a player would. Throws when no tap could reach it.
    void Click(Engine::SceneObject& target);
};

} // namespace Testing

#pragma once

#include <map>

#include "engine/App.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Testing {

struct TestAppSettings {
    /// Content for this test, by file name: {"Lamp.yaml", "..."}. It replaces shipped files of the same address.
    std::map<std::string, std::string> files;
    std::function<void(Engine::TypeRegistry&)> registerTypes;
    /// Whether the game's own content is there too.
    bool shippedContent = false;
    std::uint64_t seed = 1;
    Engine::Calendar::Simulation calendar{Engine::DateTime::From(2024, 5, 1, std::chrono::hours(10))};
};

/// The real engine on stepped time: 60 frames a second, with the workers settled between frames.
class TestApp {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    explicit TestApp(const TestAppSettings& settings = {});

    /// The app's container, for tests that bind by hand. Call `Start()` on it when all is bound.
    Engine::Container& Container() { return Engine::SceneLoader::Current().AppContainer(); }
    /// An injected copy of the template at `address`.
    Engine::Ref<Engine::SceneObject> Instantiate(std::string_view address,
                                                 Engine::Ref<Engine::SceneObject> parent = {});

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// One frame after `seconds` of real time, as after a long pause.
    void Skip(double seconds);
    /// False when the condition has not come true within `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 60);

    /// Runs until the task is done, and gives its result or throws its error.
    template <class T>
    T Await(const Engine::Task<T>& task, double seconds = 60) {
        if (!RunUntil([&] { return task.IsDone(); }, seconds))
            throw std::runtime_error("The task did not end");
        return task.Result();
    }

    LogCapture log;
    TempFolder content;
    Engine::App app;
};

} // namespace Testing

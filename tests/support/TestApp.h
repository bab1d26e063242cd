#pragma once

#include <map>

#include "engine/App.h"
#include "platform/common/Installation.h"
#include "platform/headless/Headless.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Testing {

/// Where the tests find the shipped content: the folder that QUILLARO_ASSETS names stands in place of Assets/, so
/// that the checks of the shipped content run on any (tools/check_content.sh).
Platform::Installation ShippedInstallation();

struct TestAppSettings {
    /// Content for this test, by file name: {"Lamp.yaml", "..."}. It replaces shipped files of the same address.
    std::map<std::string, std::string> files;
    std::function<void(Engine::TypeRegistry&)> registerTypes;
    /// Whether the game's own content is there too.
    bool shippedContent = false;
    std::uint64_t seed = 1;
    Engine::Calendar::Simulation calendar{Engine::DateTime::From(2024, 5, 1, std::chrono::hours(10))};
    /// Give two apps the same store, one after the other, to restart the game. Null for an empty one in memory.
    std::shared_ptr<Engine::Preferences> preferences;
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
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

    // Input. Positions are screen pixels, y up, and each call runs the frames that deliver it.
    void Send(Engine::WindowEvent event);
    void Press(Engine::Vector2 position);
    void Move(Engine::Vector2 position);
    void Release();
    void Tap(Engine::Vector2 position);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);
    void PressKey(Engine::Key key);
    void Type(std::string text) { Send(Engine::WindowEvents::Text{std::move(text)}); }
    /// Where the main camera shows a point of the world: `app.Tap(app.ToScreen({0, 2}))`.
    static Engine::Vector2 ToScreen(Engine::Vector2 world);
    /// Where it shows the middle of the object's collider, or else the object itself.
    static Engine::Vector2 ToScreen(const Engine::SceneObject& object);

    /// Draws the frame as things stand. Nothing else in a test touches OpenGL.
    Engine::Pixels Capture() { return Engine::Rendering::Current().Capture(); }
    void Screenshot(const std::filesystem::path& png) { machine.decoders.WritePng(Capture(), png); }
    /// The pixel of a captured frame at a screen position, as 0xRRGGBB.
    static unsigned RgbAt(const Engine::Pixels& frame, Engine::Vector2 position);

    LogCapture log;
    TempFolder content;
    TempFolder data;
    /// The screen's size, the network, the sounds played, the preferences.
    Platform::Headless machine;
    Engine::App app;

private:
    Engine::Vector2 pointer{};
};

} // namespace Testing

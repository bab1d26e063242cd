#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/SoundMixer.h"
#include "engine/core/Calendar.h"
#include "engine/core/PerApp.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Device.h"
#include "engine/di/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/net/Web.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Rendering.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

struct AppSettings {
    /// A later folder's files replace an earlier one's.
    std::vector<std::filesystem::path> contentFolders;
    /// Adds the types of the layers above the engine.
    std::function<void(TypeRegistry&)> registerTypes;
    std::uint64_t seed = 0;
    /// None for the machine's calendar.
    std::optional<Calendar::Simulation> calendar;
};

/// One run of the engine: its services, in the order in which they depend on each other, and the frame.
/// There is one at a time, and nothing of it remains afterwards.
class App : public Ambient<App> {
public:
    App(const Device& machine, const AppSettings& settings);
    ~App();

    /// Builds the app's container from the installers of the template `context`, then opens the first scene.
    void Launch(std::string_view context, std::string_view firstScene);

    /// Runs one frame that comes `seconds` after the last. While the app is paused, only listens for its return.
    void Frame(double seconds);
    /// Runs frames on the machine's clock until the app has quit.
    void Run();

    /// Tells the components at the start of the next frame, which is then the last.
    void Quit() { events.push_back(WindowEvents::Quit{}); }
    bool HasQuit() const { return hasQuit; }

    int TargetFrameRate = 60;
    /// How often the heap hands back to the machine the pages that lie free between the blocks still in use: reading
    /// pictures and drawing leave many such, which would otherwise count as the game's until reused.
    static constexpr double giveBackSeconds = 1;

private:
    void Handle(const WindowEvent& event);

    DeviceInUse device;
    TypeRegistry types;
    Clock clock;
    Calendar calendar;
    Random random;
    AssetDatabase assets;
    Rendering rendering;
    SoundMixer mixer;
    Input input;
    Physics2D physics;
    Web web;
    Scheduler scheduler;
    AppStatics statics;
    TweenRunner tweens;
    AnimationRunner animations;
    UiSystem ui;
    World world;
    SceneLoader scenes;

    std::vector<WindowEvent> events;
    /// Time that has passed without a frame.
    double unspentSeconds = 0;
    /// When, in real time, a worker next hands the heap's free pages back.
    double nextGiveBack = 0;
    bool isPaused = false;
    bool hasQuit = false;
};

} // namespace Engine

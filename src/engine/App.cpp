#include "engine/App.h"

#include "engine/EngineTypes.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace Engine {

App::App(const Device& machine, const AppSettings& settings)
    : device(machine), calendar(settings.calendar), random(settings.seed), assets(typeid(ObjectTemplate)) {
    RegisterEngineTypes(types);
    if (settings.registerTypes)
        settings.registerTypes(types);
    Sprite::AddLoader(assets);
    Font::AddLoader(assets);
    AudioClip::AddLoader(assets);
    for (const std::filesystem::path& folder : settings.contentFolders)
        assets.Mount(folder);
}

App::~App() {
    web.Abort();
    // Workers may be using services.
    scheduler.StopWorkers();
}

void App::Launch(std::string_view context, std::string_view firstScene) {
    scenes.StartApp(*assets.Load<ObjectTemplate>(context));
    scenes.Open(*assets.Load<ObjectTemplate>(firstScene));
}

void App::Frame(double seconds) {
    unspentSeconds += seconds;
    device.window.PollEvents(events);
    if (hasQuit || (isPaused && events.empty()))
        return;
    clock.Advance(unspentSeconds);
    mixer.Update(std::exchange(unspentSeconds, 0));
    for (const WindowEvent& event : std::exchange(events, {}))
        Handle(event);
    if (hasQuit || isPaused)
        return;

    input.BeginFrame();
    world.StartComponents();
    physics.SendMouseEvents();
    ui.DispatchInput();
    scenes.Tick();
    world.Update();
    scheduler.Run(Scheduler::Stage::Update);
    tweens.Update();
    animations.Update();
    world.LateUpdate();
    ui.Layout();
    scheduler.Run(Scheduler::Stage::EndOfFrame);
    world.DestroyDoomed();
    rendering.Present();
    if (const double now = clock.Now(TimeMode::Unscaled); now >= nextGiveBack) {
        nextGiveBack = now + giveBackSeconds;
        // On a worker: it takes a millisecond or two.
        scheduler.Submit([&system = device.system] { system.GiveFreeMemoryBack(); }, [](const std::exception_ptr&) {});
    }
}

void App::Run() {
    using SteadyClock = std::chrono::steady_clock;
    constexpr int pausedFrameRate = 10;
    auto last = SteadyClock::now();
    auto due = last;
    while (!hasQuit) {
        const auto now = SteadyClock::now();
        Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // A late frame moves the schedule; hurrying to catch up would show as a stutter.
        const auto period = SteadyClock::duration(std::chrono::seconds(1)) /
                            (isPaused ? pausedFrameRate : std::max(TargetFrameRate, 1));
        due = std::max(due + period, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

void App::Handle(const WindowEvent& event) {
    input.Post(event);
    if (const auto* pause = std::get_if<WindowEvents::Pause>(&event)) {
        isPaused = pause->paused;
        mixer.SetInBackground(isPaused);
        world.NotifyPause(isPaused);
    } else if (const auto* focus = std::get_if<WindowEvents::Focus>(&event)) {
        world.NotifyFocus(focus->focused);
    } else if (std::holds_alternative<WindowEvents::Quit>(event) && !std::exchange(hasQuit, true)) {
        world.NotifyQuit();
    }
}

} // namespace Engine

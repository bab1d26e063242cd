#include "engine/App.h"

#include "engine/EngineTypes.h"

namespace Engine {

App::App(const AppSettings& settings)
    : calendar(settings.calendar), random(settings.seed), assets(typeid(ObjectTemplate)) {
    RegisterEngineTypes(types);
    if (settings.registerTypes)
        settings.registerTypes(types);
    for (const std::filesystem::path& folder : settings.contentFolders)
        assets.Mount(folder);
}

App::~App() {
    // Workers may be using services.
    scheduler.StopWorkers();
}

void App::Launch(std::string_view context, std::string_view firstScene) {
    scenes.StartApp(*assets.Load<ObjectTemplate>(context));
    scenes.Open(*assets.Load<ObjectTemplate>(firstScene));
}

void App::Frame(double seconds) {
    clock.Advance(seconds);
    world.StartComponents();
    scenes.Tick();
    world.Update();
    scheduler.Run(Scheduler::Stage::Update);
    tweens.Update();
    animations.Update();
    world.LateUpdate();
    scheduler.Run(Scheduler::Stage::EndOfFrame);
    world.DestroyDoomed();
}

} // namespace Engine

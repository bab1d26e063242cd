/*
 * Pairs each scene it opens with a container of its own in `open`, the list that closing, ticking
 * and the lookup of the current container work from. Activate and Unload only put a wait for the
 * next frame before Open and Close, which do their work at once. The app's container belongs to
 * the world's persistent scene and outlives the entries of the list.
 */
#include "engine/di/SceneLoader.h"

#include "engine/scene/World.h"

namespace Engine {
namespace {

// Each installer is injected just before it binds, so it can receive what the ones before it
// bound. The objects as a whole come last, when the bindings are complete.
void Install(Container& container, const SceneObject& objects) {
    for (const Ref<Installer>& installer : objects.GetAllInChildren<Installer>()) {
        container.Inject(*installer);
        installer->InstallBindings(container);
    }
    container.Inject(objects);
}

} // namespace

SceneLoader::SceneLoader() : appContainer(std::make_unique<Container>(World::Current().PersistentScene())) {}

SceneLoader::~SceneLoader() {
    CloseAll();
    // Services are disposed while the persistent scene still stands, and the container itself is
    // freed last, after its components and the coroutines are gone.
    appContainer->Dispose();
    World& world = World::Current();
    world.CloseScene(world.PersistentScene());
    world.DestroyDoomed();
    Scheduler::Current().EndCoroutines();
    appContainer.reset();
}

Container& SceneLoader::CurrentContainer() {
    const auto found = std::ranges::find(open, &World::Current().ActiveScene(), &OpenScene::scene);
    return found == open.end() ? *appContainer : *found->container;
}

void SceneLoader::StartApp(const ObjectTemplate& context) {
    World::Current().Instantiate(context.Root(), {}, [this](SceneObject& object) { Install(*appContainer, object); });
    appContainer->Start();
}

Task<Ref<Scene>> SceneLoader::Activate(std::shared_ptr<ObjectTemplate> scene, LoadSceneMode mode) {
    co_await NextFrame();
    co_return Open(*scene, mode);
}

Task<> SceneLoader::Unload(Ref<Scene> scene) {
    co_await NextFrame();
    if (scene)
        Close(*scene);
}

Scene& SceneLoader::Open(const ObjectTemplate& contents, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single)
        CloseAll();

    World& world = World::Current();
    Scene& scene = world.OpenScene(contents.address, contents.Root());
    // Also holds for an additive load into an empty list. A single load gets here too, because
    // CloseAll has just emptied it.
    if (open.empty())
        world.SetActiveScene(scene);
    Container& container = *open.emplace_back(&scene, std::make_unique<Container>(scene, appContainer.get())).container;
    Install(container, scene.Root());
    scene.Wake();
    container.Start();
    return scene;
}

void SceneLoader::Close(Scene& scene) {
    const auto found = std::ranges::find(open, &scene, &OpenScene::scene);
    if (found == open.end())
        return;
    // The services go last: components use them to the end.
    const std::unique_ptr<Container> container = std::move(found->container);
    // The entry leaves the list before Dispose runs, so a lookup from a disposing service no
    // longer finds this container. The local pointer frees it on return, after the scene has
    // closed.
    open.erase(found);
    container->Dispose();

    World& world = World::Current();
    const bool wasActive = &world.ActiveScene() == &scene;
    world.CloseScene(scene);
    if (wasActive && !open.empty())
        world.SetActiveScene(*open.front().scene);
}

void SceneLoader::CloseAll() {
    // Close erases the entry it is given, which is what ends this loop.
    while (!open.empty())
        Close(*open.back().scene);
}

void SceneLoader::Tick() {
    appContainer->Tick();
    for (const OpenScene& entry : open)
        entry.container->Tick();
}

} // namespace Engine

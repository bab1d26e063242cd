/*
 * Holds the open scenes, drives the callbacks of running components and carries out destruction.
 * New objects are linked into a scene first and woken afterwards, which leaves room to prepare
 * them. Queued objects and components are destroyed in DestroyDoomed, and what was destroyed stays
 * in `remains` until that call ends.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/CloneTree.h"

namespace Engine {
namespace {

std::size_t CountBelow(const SceneObject& object) {
    // The object itself is not counted, which keeps hidden roots out of the total: two children,
    // one with three of its own, make 5.
    std::size_t count = object.Children().size();
    for (const auto& child : object.Children())
        count += CountBelow(*child);
    return count;
}

} // namespace

World::World() {
    // Must exist from the start, since PersistentScene() reads the front of the list without a
    // check.
    scenes.emplace_back(std::make_unique<Scene>("Persistent"))->Wake();
}

World::~World() {
    // Closes the newest first and the persistent scene last, because its objects outlive the
    // others. The final DestroyDoomed frees what the closing left in `remains`.
    while (scenes.size() > 1)
        CloseScene(*scenes.back());
    CloseScene(PersistentScene());
    DestroyDoomed();
}

Ref<Scene> World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found == scenes.end() ? nullptr : found->get();
}

Scene& World::OpenScene(std::string name, const SceneObject& contents) {
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    // Copied as one tree, so that references between top objects hold.
    const std::unique_ptr<SceneObject> copy = CloneTree(contents);
    // Only the children move over; the copied root goes away with its own placement and
    // components. No refresh is needed, as the scene still sleeps.
    for (auto& child : copy->children)
        scene.root.Adopt(std::move(child));
    return scene;
}

void World::CloseScene(Scene& scene) {
    // Reads the last child afresh each time, since callbacks may add or remove top objects.
    while (!scene.root.children.empty())
        scene.root.children.back()->DestroyImmediate();
    if (&scene != &PersistentScene())
        std::erase_if(scenes, [&](const auto& open) { return open.get() == &scene; });
}

SceneObject& World::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = (parent ? *parent : ActiveScene().root).Adopt(std::make_unique<SceneObject>(std::move(name)));
    object.RefreshActive();
    return object;
}

Ref<SceneObject> World::Instantiate(const SceneObject& original, Ref<SceneObject> parent, const Preparation& prepare) {
    SceneObject& copy = (parent ? *parent : ActiveScene().root).Adopt(CloneTree(original));
    // Adopt wakes nothing, so the hold comes in time. While it lasts the copy counts as inactive,
    // even if `prepare` causes a refresh.
    copy.held = true;
    try {
        if (prepare)
            prepare(copy);
    } catch (...) {
        // Works because the copy already has a parent; DestroyImmediate ignores an object without
        // one.
        copy.DestroyImmediate();
        throw;
    }
    copy.held = false;
    copy.RefreshActive();
    return copy;
}

std::size_t World::CountObjects() const {
    std::size_t count = 0;
    for (const auto& scene : scenes)
        count += CountBelow(scene->root);
    return count;
}

// The callbacks enable further components, so these loops go by index.

void World::StartComponents() {
    for (std::size_t i = 0; i < updating.size(); ++i) {
        // The flag is set before the call, so Start is not run a second time for this component by
        // a nested pass.
        if (updating[i]->running && !std::exchange(updating[i]->started, true))
            updating[i]->Call(&Component::Start);
    }
}

void World::CallStarted(void (Component::*callback)()) {
    for (std::size_t i = 0; i < updating.size(); ++i) {
        // A component enabled during this pass joins the list unstarted and is passed over until
        // StartComponents has run.
        if (updating[i]->running && updating[i]->started)
            updating[i]->Call(callback);
    }
}

void World::DestroyDoomed() {
    const auto destroy = [](auto& doomed) {
        // The queue is emptied before the walk, so a Destroy call from a callback lands in a fresh
        // queue and the outer loop goes round again.
        for (const auto& victim : std::exchange(doomed, {})) {
            if (victim)
                victim->DestroyImmediate();
        }
    };
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        destroy(doomedComponents);
        destroy(doomedObjects);
    }
    // Stopped components leave the list before `remains` is freed: the list holds raw pointers,
    // and this line still reads through them.
    std::erase_if(updating, [](Component* component) { return !(component->listed = component->running); });
    std::exchange(remains, {});
}

void World::ForEachAwake(const std::function<void(Component&)>& visit) const {
    // Walks a snapshot of references and checks each again, because an earlier callback may have
    // destroyed a later component.
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (Component* live = component.TryGet(); live && live->awake)
            Log::Guard([&] { visit(*live); }, [&] { return live->DebugName(); });
    }
}

void World::NotifyPause(bool paused) {
    ForEachAwake([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    ForEachAwake([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    ForEachAwake([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace Engine

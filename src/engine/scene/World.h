#pragma once

#include "engine/core/Ambient.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// Every open scene, and the frame callbacks of their components.
class World : public Ambient<World> {
public:
    using Preparation = std::function<void(SceneObject&)>;

    World();
    ~World();

    /// The persistent scene first, then the others in the order in which they were opened.
    std::span<const std::unique_ptr<Scene>> Scenes() const { return scenes; }
    /// Holds what outlives every other scene.
    Scene& PersistentScene() const { return *scenes.front(); }
    /// Where objects without a parent go: the persistent scene while no other is active.
    Scene& ActiveScene() const { return activeScene ? *activeScene : PersistentScene(); }
    void SetActiveScene(Scene& scene) { activeScene = scene; }
    Ref<Scene> FindScene(std::string_view name) const;

    /// Adds a sleeping scene with copies of the children of `contents`.
    Scene& OpenScene(std::string name, const SceneObject& contents);
    /// Destroys the scene's objects at once; the persistent scene is only emptied.
    void CloseScene(Scene& scene);

    /// An empty object under `parent`, or at the top of the active scene.
    SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    /// A copy of `original` (a template's root or a live object) with the same local placement. `prepare` runs
    /// before the copy wakes; if it throws, the copy is destroyed. Nothing is injected: see `Container::Instantiate`.
    Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent = {},
                                 const Preparation& prepare = {});
    /// Moves the object to the top of `scene`, keeping its world placement.
    void MoveToScene(SceneObject& object, Scene& scene) { object.SetParent(scene.root); }

    /// In all scenes, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> FindAll(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const auto& scene : scenes)
            std::ranges::move(scene->root.GetAllInChildren<T>(includeInactive), std::back_inserter(found));
        return found;
    }
    std::size_t CountObjects() const;

    void StartComponents();
    void Update() { CallStarted(&Component::Update); }
    void LateUpdate() { CallStarted(&Component::LateUpdate); }
    /// Carries out the frame's `Destroy` calls, and frees whatever was destroyed. No component may be on the stack.
    void DestroyDoomed();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Component;
    friend class SceneObject;

    void CallStarted(void (Component::*callback)());
    void ForEachAwake(const std::function<void(Component&)>& visit) const;

    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> activeScene;
    /// The running components in the order in which they were enabled, and those that stopped in this frame.
    std::vector<Component*> updating;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::shared_ptr<void>> remains;
};

} // namespace Engine

#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadSceneMode {
    Single,  ///< Replaces the open scenes and becomes the active one.
    Additive ///< Joins them.
};

/// Opens and closes scenes together with their containers, which are children of the app's.
///
/// A scene opens in this order: its `Installer`s bind, its components are injected, they wake, the container starts.
/// Loading is separate: hold the scene's `ObjectTemplate` to have it ready, and activate it when it is wanted.
class SceneLoader final : public Owner, public Ambient<SceneLoader> {
public:
    SceneLoader();
    ~SceneLoader() override;

    /// Lives as long as the app. Bind what the machine offers into it before `StartApp`.
    Container& AppContainer() { return *appContainer; }
    /// The active scene's container; the app's while there is none.
    Container& CurrentContainer();

    /// Runs the `Installer`s of `context` on the app's container and starts it.
    void StartApp(const ObjectTemplate& context);

    /// Opens the scene in the next frame, when nothing of the scenes it replaces is on the stack. Their services die
    /// with them, so a coroutine that must go on afterwards needs an owner that lives in the app's container.
    Task<Ref<Scene>> Activate(std::shared_ptr<ObjectTemplate> scene, LoadSceneMode mode = LoadSceneMode::Single);
    /// Closes the scene in the next frame.
    Task<> Unload(Ref<Scene> scene);
    /// Opens a scene at once; only from outside a frame.
    Scene& Open(const ObjectTemplate& scene, LoadSceneMode mode = LoadSceneMode::Single);

    void Tick();

private:
    struct OpenScene {
        Scene* scene;
        std::unique_ptr<Container> container;
    };

    void Close(Scene& scene);
    void CloseAll();

    std::unique_ptr<Container> appContainer;
    std::vector<OpenScene> open;
};

} // namespace Engine

#pragma once

#include "engine/di/SceneLoader.h"
#include "foundation/Prelude.h"

namespace Brevant {

/// A scene that is loaded and may not be open yet. Copies stand for the same scene.
class SceneInstance {
public:
    /// Stands for no scene.
    SceneInstance() = default;
    SceneInstance(std::shared_ptr<ObjectTemplate> contents, LoadSceneMode mode);

    explicit operator bool() const { return state != nullptr; }

    /// Opens the scene in the next frame, once however often it is asked, and whether or not the caller survives.
    /// The services of a scene that this replaces do not, so give what must follow to one of the app's:
    ///
    ///     scene.ActivateAsync().WhenDone(signalBus, [&bus = signalBus] { bus.Fire(Arrived{}); });
    Task<Ref<Scene>> ActivateAsync() const;
    /// Closes the scene if it was activated.
    Task<> UnloadAsync() const;

    /// Empty before the activation and after the scene has closed.
    Ref<Scene> GetScene() const;
    bool HasClosed() const;

private:
    struct State {
        std::shared_ptr<ObjectTemplate> contents;
        LoadSceneMode mode;
        std::optional<Task<Ref<Scene>>> activation;
    };

    std::shared_ptr<State> state;
};

using SceneHandle = Task<SceneInstance>;

} // namespace Brevant

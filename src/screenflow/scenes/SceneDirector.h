#pragma once

#include "foundation/assets/IGameAssets.h"
#include "screenflow/Prelude.h"

namespace Brevant {

/// Changes scenes between a start and a finish signal, and releases what was loaded for the scene that is left.
/// It lives with the app, so a change goes on when the scene that asked for it has closed.
class SceneDirector : public Owner {
public:
    SceneDirector(SignalBus& signalBus, IGameAssets& gameAssets) : signalBus(signalBus), gameAssets(gameAssets) {}

    /// Empty until the first change; it changes before the new scene exists.
    static std::string& CurrentSceneName();

    SceneHandle LoadSingleSceneAsync(std::string sceneName, LoadSceneMode loadMode = LoadSceneMode::Single,
                                     bool activeOnLoad = true) {
        return LoadSingleSceneByAddressAsync(std::move(sceneName), loadMode, activeOnLoad);
    }
    SceneHandle LoadSingleSceneByAddressAsync(std::string sceneName, LoadSceneMode loadMode = LoadSceneMode::Single,
                                              bool activeOnLoad = true);
    /// Straight from the engine, without a handle in the asset service.
    Task<> LoadSingleSceneFromBuildAsync(std::string sceneName);
    /// The first scene replaces the open ones, and the others join it.
    Task<> LoadMultipleSceneAsync(std::string activesScene, std::vector<std::string> sceneNames);
    Task<> UnloadSceneAsync(std::string sceneName);

protected:
    SignalBus& signalBus;
    IGameAssets& gameAssets;

private:
    /// Gives the scene whose assets are still to be released.
    std::string BeginChange(const std::string& sceneName);
    void FinishChange(const std::string& lastScene);

    DESCRIBE(SceneDirector, ())
};

} // namespace Brevant

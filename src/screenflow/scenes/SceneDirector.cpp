/*
 * Changes scenes and keeps the current scene's name. Each load begins with `BeginChange`, which
 * announces it and swaps the name, and ends with the finish signal. Single loads release the
 * previous scene's assets after the new scene is in; a load of several scenes releases them first.
 * Unloading a scene changes neither the name nor raises these signals.
 */
#include "screenflow/scenes/SceneDirector.h"

#include "engine/scene/World.h"
#include "screenflow/ScreenSignals.h"

namespace Brevant {

std::string& SceneDirector::CurrentSceneName() {
    struct SceneName {
        std::string text;
    };
    return PerApp<SceneName>().text;
}

std::string SceneDirector::BeginChange(const std::string& sceneName) {
    signalBus.Fire(StartLoadingNewSceneSignal{});
    // Swapped before loading, so screen ids made in the meantime already carry the new scene's
    // name.
    std::string lastScene = std::exchange(CurrentSceneName(), sceneName);
    // A scene that is loaded anew is released first: afterwards its name stands for the new one.
    if (lastScene == sceneName)
        gameAssets.UnloadUnusedAssets(std::exchange(lastScene, {}));
    // Going from A to B gives A. Reloading A gives an empty name, so `FinishChange` does not
    // release the new A.
    return lastScene;
}

void SceneDirector::FinishChange(const std::string& lastScene) {
    gameAssets.UnloadUnusedAssets(lastScene);
    signalBus.Fire(FinishLoadingNewSceneSignal{});
}

// The name is taken by value because the coroutine outlives the caller's argument.
SceneHandle SceneDirector::LoadSingleSceneByAddressAsync(std::string sceneName, LoadSceneMode loadMode,
                                                         bool activeOnLoad) {
    const std::string lastScene = BeginChange(sceneName);
    const SceneInstance scene = co_await gameAssets.LoadSceneAsync(sceneName, loadMode, activeOnLoad);
    FinishChange(lastScene);
    co_return scene;
}

Task<> SceneDirector::LoadSingleSceneFromBuildAsync(std::string sceneName) {
    const std::string lastScene = BeginChange(sceneName);
    // The inner await loads the template and the outer one activates it.
    co_await SceneLoader::Current().Activate(co_await AssetDatabase::Current().LoadAsync<ObjectTemplate>(sceneName));
    FinishChange(lastScene);
}

Task<> SceneDirector::LoadMultipleSceneAsync(std::string activesScene, std::vector<std::string> sceneNames) {
    gameAssets.UnloadUnusedAssets(BeginChange(activesScene));
    std::vector<SceneHandle> loads;
    loads.reserve(sceneNames.size());
    // For A, B and C, A loads as `Single` and the others as `Additive`; none is activated yet.
    for (const std::string& name : sceneNames)
        loads.push_back(
            gameAssets.LoadSceneAsync(name, loads.empty() ? LoadSceneMode::Single : LoadSceneMode::Additive, false));
    co_await WhenAll({loads.begin(), loads.end()});
    // They load side by side but open in order, or the first would close those that were quicker.
    for (const SceneHandle& load : loads)
        co_await load.Result().ActivateAsync();

    World& world = World::Current();
    // `activesScene` must name a scene that is open by now, since the result of the search is
    // dereferenced.
    world.SetActiveScene(*world.FindScene(activesScene));
    signalBus.Fire(FinishLoadingNewSceneSignal{});
}

Task<> SceneDirector::UnloadSceneAsync(std::string sceneName) {
    co_await gameAssets.UnloadSceneAsync(sceneName);
    gameAssets.UnloadUnusedAssets(sceneName);
}

} // namespace Brevant

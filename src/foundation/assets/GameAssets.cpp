/*
 * Loads assets and scenes by key and shares one handle per key until that key is released. One map
 * holds asset loads, another scene loads, and a third lists by scene name the keys to release
 * together. Releases go through `TakeOut`, which removes the key from the lists and from its map,
 * so that a later request starts a new load. Instances are copied from templates, and the tracked
 * ones can be destroyed here.
 */
#include "foundation/assets/GameAssets.h"

#include "engine/scene/World.h"

namespace Brevant {
namespace {

// On false, callers return a finished handle with an empty result instead of throwing.
bool CanStartLoading(const std::string& key) {
    if (key.empty())
        Log::Error(fmt::format("Unable to load load assets {}, error: {}", key, "The key is empty"));
    return !key.empty();
}

/// Sorted.
std::vector<std::string> AddressesOf(const std::string& key) {
    const AssetDatabase& assets = AssetDatabase::Current();
    // An address wins over a label of the same name.
    if (assets.Contains(key))
        return {key};
    std::vector<std::string> labelled = assets.Addresses(key);
    if (key.empty() || labelled.empty())
        throw ContentError(fmt::format("No asset has the address or label '{}'", key));
    return labelled;
}

} // namespace

// The result is a list of addresses; no asset is loaded here. At least one key is needed, since
// `at(0)` throws on an empty list.
Task<std::vector<std::string>> GameAssets::DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode) {
    std::vector<std::string> merged = AddressesOf(keys.at(0));
    // From {a, b} and {b, c}, a union gives a, b, c and an intersection gives b. Both set
    // algorithms need sorted input, which `AddressesOf` provides. With `UseFirst` the later keys
    // are not even looked up.
    for (std::size_t i = 1; i < keys.size() && mode != MergeMode::UseFirst; ++i) {
        const std::vector<std::string> soFar = std::exchange(merged, {});
        if (mode == MergeMode::Union)
            std::ranges::set_union(soFar, AddressesOf(keys[i]), std::back_inserter(merged));
        else
            std::ranges::set_intersection(soFar, AddressesOf(keys[i]), std::back_inserter(merged));
    }
    co_return merged;
}

AssetHandle<Asset> GameAssets::LoadAnyAsync(std::string key, bool isAutoUnload, std::string targetScene) {
    // A load already known is returned as it is, so the unload settings of a repeated call have no
    // effect.
    if (const auto found = loadedAssets.find(key); found != loadedAssets.end())
        return found->second;
    if (!CanStartLoading(key))
        return FromResult(std::shared_ptr<Asset>());

    const AssetHandle<Asset> load = loadedAssets.emplace(key, AssetDatabase::Current().LoadAsync(key)).first->second;
    if (isAutoUnload) {
        load.WhenDone(*this, [this, key, targetScene, started = load.Core().get()] {
            const auto found = loadedAssets.find(key);
            // The key may have been released and requested again meanwhile, so finding it is not
            // enough: it must still be the load this callback belongs to.
            if (found == loadedAssets.end() || found->second.Core().get() != started)
                return; // Released while it loaded.
            // Without a target, the scene that is active when the load ends counts, not the one
            // active at the request.
            const std::string& scene = targetScene.empty() ? World::Current().ActiveScene().Name() : targetScene;
            assetsAutoUnloadByScene[scene].push_back(key);
        });
    }
    return load;
}

// Goes through the shared load first, so that the key is recorded and can be released like the
// others. With an empty key that load is already done and yields null.
std::shared_ptr<Asset> GameAssets::ForceLoadAny(std::string key, bool isAutoUnload) {
    const AssetHandle<Asset> load = LoadAnyAsync(key, isAutoUnload, {}).IgnoreError();
    // The database gives this thread and the worker the same asset, whichever comes first.
    return load.IsDone() ? load.Result() : AssetDatabase::Current().LoadAny(key);
}

Task<std::vector<AssetHandle<Asset>>> GameAssets::LoadAssetsByLabelAsync(std::string label) {
    std::vector<AssetHandle<Asset>> handles;
    for (const std::string& address : AddressesOf(label))
        handles.push_back(LoadAnyAsync(address, false, {}));
    // Waiting begins only after all loads have been started, so they can run side by side.
    for (const AssetHandle<Asset>& handle : handles)
        co_await Settled(handle);
    co_return handles;
}

SceneHandle GameAssets::LoadSceneAsync(std::string key, LoadSceneMode loadMode, bool activeOnLoad) {
    if (const auto found = loadedScenes.find(key); found != loadedScenes.end()) {
        const SceneHandle& load = found->second;
        // A load that is running, has failed or is still open is shared. The order of the tests
        // matters: the result is read only once the load is done and has not failed.
        if (!load.IsDone() || load.IsFailed() || !load.Result().HasClosed())
            return load;
        TakeOut(key); // Another scene has replaced it since.
    }
    if (!CanStartLoading(key))
        return FromResult(SceneInstance());
    // A scene stands on the list under its own name, so `UnloadUnusedAssets` with that name closes
    // it along with its assets.
    assetsAutoUnloadByScene[key].push_back(key);
    return loadedScenes.emplace(key, LoadScene(key, loadMode, activeOnLoad)).first->second;
}

SceneHandle GameAssets::LoadScene(std::string key, LoadSceneMode loadMode, bool activeOnLoad) {
    const SceneInstance scene(co_await AssetDatabase::Current().LoadAsync<ObjectTemplate>(key), loadMode);
    if (activeOnLoad)
        co_await scene.ActivateAsync();
    co_return scene;
}

Task<> GameAssets::UnloadSceneAsync(std::string key) {
    // Taken out before the first wait, so that a request made during the unloading starts a new
    // load.
    const std::optional<SceneHandle> load = TakeOut(key);
    if (!load)
        co_return;
    try {
        // The inner wait lets a load that is still running finish; only then is there a scene to
        // unload. A failure of either ends in the log.
        co_await (co_await *load).UnloadAsync();
    } catch (const std::exception&) {
        Log::Error("[GameAssets] Unable to Unload Scene " + key);
    }
}

void GameAssets::UnloadUnusedAssets(const std::string& sceneName) {
    // The list is moved out of the map first, because releasing a key edits the lists in the map
    // and would otherwise change this one during the loop.
    const auto listed = assetsAutoUnloadByScene.extract(sceneName);
    if (!listed)
        return;
    for (const std::string& key : listed.mapped())
        ReleaseAsset(key);
}

void GameAssets::ReleaseAsset(std::string_view key) {
    // The unloading is started but not awaited, so the scene may still be closing when this
    // returns.
    if (std::string name(key); loadedScenes.contains(name))
        UnloadSceneAsync(std::move(name));
    else
        TakeOut(name);
}

std::optional<SceneHandle> GameAssets::TakeOut(const std::string& key) {
    // Left on a scene's list, the key would take a later load of it along.
    for (auto& [scene, keys] : assetsAutoUnloadByScene)
        std::erase(keys, key);
    // Scenes are looked up before assets, and their handle is handed back because the caller still
    // has to unload them.
    if (const auto scene = loadedScenes.extract(key))
        return scene.mapped();
    if (!loadedAssets.erase(key))
        Log::Warning(
            fmt::format("[GameAssets] Cannot {} RuntimeKey '{}': It is not loading or loaded.", "ReleaseAsset", key));
    return std::nullopt;
}

Task<Ref<SceneObject>> GameAssets::InstantiateAsync(std::string key, Vector3 position, Quaternion rotation,
                                                    Ref<SceneObject> parent, bool trackHandle) {
    return Instantiate(std::move(key), std::move(parent), trackHandle, [position, rotation](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

Task<Ref<SceneObject>> GameAssets::InstantiateAsync(std::string key, Ref<SceneObject> parent, bool inWorldSpace) {
    // The parent is set in the callback rather than passed along, since only there can
    // `inWorldSpace` be applied.
    return Instantiate(std::move(key), {}, true,
                       [parent, inWorldSpace](SceneObject& copy) { copy.SetParent(parent, inWorldSpace); });
}

Task<Ref<SceneObject>> GameAssets::Instantiate(std::string key, Ref<SceneObject> parent, bool trackHandle,
                                               std::function<void(SceneObject&)> place) {
    const auto original = co_await AssetDatabase::Current().LoadAsync<ObjectTemplate>(key);
    const Ref<SceneObject> instance = World::Current().Instantiate(original->Root(), parent, [&](SceneObject& copy) {
        // Placed before injection, so that whatever runs on injection finds the object in
        // position.
        place(copy);
        SceneLoader::Current().CurrentContainer().Inject(copy);
    });
    // Instances destroyed elsewhere are dropped here, or the list would keep growing.
    std::erase(trackedInstances, nullptr);
    if (trackHandle)
        trackedInstances.push_back(instance);
    co_return instance;
}

bool GameAssets::DestroyAssetInstance(Ref<SceneObject> instance) {
    // Erasing doubles as the test for being tracked: null, an untracked instance or a second call
    // for the same one gives false.
    if (!instance || !std::erase(trackedInstances, instance))
        return false;
    instance->Destroy();
    return true;
}

std::vector<std::string> GameAssets::GetLoadingAssets() const {
    std::vector<std::string> keys;
    const auto addRunning = [&](const auto& loads) {
        for (const auto& [key, load] : loads) {
            if (!load.IsDone())
                keys.push_back(key);
        }
    };
    addRunning(loadedAssets);
    addRunning(loadedScenes);
    // The two maps are read one after the other, so their keys are put in one order. A key loading
    // as both asset and scene appears twice.
    std::ranges::sort(keys);
    return keys;
}

} // namespace Brevant

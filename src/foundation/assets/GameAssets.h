/*
 * Implements `IGameAssets` over maps of started loads, one for assets and one for scenes. The
 * interface's typed templates reach it through `LoadAnyAsync` and `ForceLoadAny`, and the
 * interface does the cast to the requested type afterwards. The `using` lines are needed because
 * an override hides the base's other overloads of its name, such as those taking an
 * `AssetReference`. Default arguments are declared on the interface alone, so calling an override
 * through this class means passing every argument.
 */
#pragma once

#include "foundation/assets/IGameAssets.h"

namespace Brevant {

class GameAssets final : public Owner, public IGameAssets {
public:
    using IGameAssets::DownloadDependenciesAsync;
    using IGameAssets::LoadSceneAsync;
    using IGameAssets::ReleaseAsset;
    using IGameAssets::UnloadSceneAsync;

    Task<std::vector<std::string>> DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode) override;
    SceneHandle LoadSceneAsync(std::string key, LoadSceneMode loadMode, bool activeOnLoad) override;
    Task<> UnloadSceneAsync(std::string key) override;
    void UnloadUnusedAssets(const std::string& sceneName) override;
    Task<std::vector<AssetHandle<Asset>>> LoadAssetsByLabelAsync(std::string label) override;
    void ReleaseAsset(std::string_view key) override;
    Task<Ref<SceneObject>> InstantiateAsync(std::string key, Vector3 position, Quaternion rotation,
                                            Ref<SceneObject> parent, bool trackHandle) override;
    Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<SceneObject> parent, bool inWorldSpace) override;
    bool DestroyAssetInstance(Ref<SceneObject> instance) override;
    std::vector<std::string> GetLoadingAssets() const override;

private:
    AssetHandle<Asset> LoadAnyAsync(std::string key, bool isAutoUnload, std::string targetScene) override;
    std::shared_ptr<Asset> ForceLoadAny(std::string key, bool isAutoUnload) override;

    SceneHandle LoadScene(std::string key, LoadSceneMode loadMode, bool activeOnLoad);
    Task<Ref<SceneObject>> Instantiate(std::string key, Ref<SceneObject> parent, bool trackHandle,
                                       std::function<void(SceneObject&)> place);
    /// Forgets the key; gives its handle if it was a scene's.
    std::optional<SceneHandle> TakeOut(const std::string& key);

    /// Both hold a load from its start; its handle tells whether it has ended.
    std::map<std::string, AssetHandle<Asset>> loadedAssets;
    // Kept apart from the assets because the handle type differs: a finished load gives a
    // `SceneInstance`, not an `Asset`.
    std::map<std::string, SceneHandle> loadedScenes;
    // Lists keys under a scene's name. A vector does not reject repeats, so a key can stand in it
    // twice.
    std::map<std::string, std::vector<std::string>> assetsAutoUnloadByScene;
    std::vector<Ref<SceneObject>> trackedInstances;

    DESCRIBE(GameAssets, (IGameAssets))
};

} // namespace Brevant

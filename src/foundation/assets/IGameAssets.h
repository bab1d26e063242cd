#pragma once

#include "foundation/assets/AssetReference.h"
#include "foundation/assets/SceneInstance.h"

namespace Brevant {

/// How the assets of several keys combine.
enum class MergeMode { UseFirst, Union, Intersection };

/// Loads content by address. A key is loaded once for all who ask, and kept, even if it failed, until it is released:
/// by `ReleaseAsset`, or with the scene it was loaded for. Its memory is freed when nobody else holds it either.
/// An unknown address fails the handle; an empty one is logged and gives an empty result.
class IGameAssets {
public:
    virtual ~IGameAssets() = default;

    /// All content ships with the game, so this only finds out that it is there. A key is an address or a label; the
    /// result is the addresses that the keys stand for.
    virtual Task<std::vector<std::string>> DownloadDependenciesAsync(std::vector<std::string> keys,
                                                                     MergeMode mode = MergeMode::Intersection) = 0;
    Task<std::vector<std::string>> DownloadDependenciesAsync(const AssetLabelReference& label) {
        return DownloadDependenciesAsync(std::vector{label.Label});
    }

    /// Without `activeOnLoad` the handle ends with the scene ready, and `SceneInstance::ActivateAsync` opens it.
    virtual SceneHandle LoadSceneAsync(std::string key, LoadSceneMode loadMode = LoadSceneMode::Single,
                                       bool activeOnLoad = true) = 0;
    SceneHandle LoadSceneAsync(const AssetReference& scene, LoadSceneMode loadMode = LoadSceneMode::Single,
                               bool activeOnLoad = true) {
        return LoadSceneAsync(scene.RuntimeKey, loadMode, activeOnLoad);
    }
    virtual Task<> UnloadSceneAsync(std::string key) = 0;
    Task<> UnloadSceneAsync(const AssetReference& scene) { return UnloadSceneAsync(scene.RuntimeKey); }
    /// Releases everything that was loaded for the scene, the scene included.
    virtual void UnloadUnusedAssets(const std::string& sceneName) = 0;

    /// Throws `std::invalid_argument` without keys.
    template <class T>
    std::vector<AssetHandle<T>> PreloadAsync(const std::string& targetScene, const std::vector<std::string>& keys) {
        if (keys.empty())
            throw std::invalid_argument("keys must not be empty");
        std::vector<AssetHandle<T>> handles;
        handles.reserve(keys.size());
        for (const std::string& key : keys)
            handles.push_back(LoadAssetAsync<T>(key, true, targetScene));
        return handles;
    }
    /// Ends when every asset of the label has loaded or failed. They stay until released by key.
    virtual Task<std::vector<AssetHandle<Asset>>> LoadAssetsByLabelAsync(std::string label) = 0;

    /// With `isAutoUnload` the key is released with `targetScene`, by default the active one.
    template <class T>
    AssetHandle<T> LoadAssetAsync(std::string_view key, bool isAutoUnload = true, std::string_view targetScene = {}) {
        return As<T>(LoadAnyAsync(std::string(key), isAutoUnload, std::string(targetScene)));
    }
    template <class T>
    AssetHandle<T> LoadAssetAsync(const AssetReference& reference, bool isAutoUnload = true) {
        return LoadAssetAsync<T>(reference.ValidKey(), isAutoUnload);
    }
    /// Blocks until the asset is there.
    template <class T>
    std::shared_ptr<T> ForceLoadAsset(std::string_view key, bool isAutoUnload = true) {
        return As<T>(FromResult(ForceLoadAny(std::string(key), isAutoUnload))).Result();
    }

    virtual void ReleaseAsset(std::string_view key) = 0;
    void ReleaseAsset(const AssetReference& reference) { ReleaseAsset(reference.ValidKey()); }

    /// An injected copy of the template at a place in the world. The template is not cached.
    virtual Task<Ref<SceneObject>> InstantiateAsync(std::string key, Vector3 position, Quaternion rotation,
                                                    Ref<SceneObject> parent = {}, bool trackHandle = true) = 0;
    /// The same with the template's own placement.
    virtual Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<SceneObject> parent, bool inWorldSpace) = 0;
    /// False, with nothing destroyed, unless `InstantiateAsync` made and tracked the object.
    virtual bool DestroyAssetInstance(Ref<SceneObject> instance) = 0;

    /// The keys of the loads still running, sorted.
    virtual std::vector<std::string> GetLoadingAssets() const = 0;

protected:
    virtual AssetHandle<Asset> LoadAnyAsync(std::string key, bool isAutoUnload, std::string targetScene) = 0;
    virtual std::shared_ptr<Asset> ForceLoadAny(std::string key, bool isAutoUnload) = 0;

private:
    template <class T>
    static AssetHandle<T> As(AssetHandle<Asset> load) {
        const std::shared_ptr<Asset> asset = co_await load;
        co_return asset ? AssetDatabase::Cast<T>(asset) : nullptr;
    }
};

} // namespace Brevant

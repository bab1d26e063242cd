#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentNode.h"
#include "engine/core/Ambient.h"
#include "engine/core/Scheduler.h"

namespace Engine {

/// A load in progress or done. Any number may await it, and the asset stays loaded while a copy of it is held.
template <class T>
using AssetHandle = Task<std::shared_ptr<T>>;

/// Throws `ContentError` when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Finds content by address: a file's name without folder and extension. An asset is loaded once for all who hold it,
/// together with the assets it names. Loaders are added and folders mounted at start; loading is safe from any thread.
class AssetDatabase : public Ambient<AssetDatabase> {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;

    /// A YAML file that names no `type` is a `defaultYamlType`.
    explicit AssetDatabase(std::type_index defaultYamlType);

    void AddLoader(std::string extension, Loader loader);
    /// Takes in every file below `folder` that has a loader. Two with one address are an error, but a file replaces
    /// its namesake from a folder mounted earlier.
    void Mount(const std::filesystem::path& folder);

    bool Contains(std::string_view address) const { return entries.contains(address); }
    const std::filesystem::path& FileOf(std::string_view address) const { return EntryOf(address).file; }
    /// Sorted. An asset's labels are the names of the folders it lies in; no label gives every address.
    std::vector<std::string> Addresses(std::string_view label = {}) const;
    /// The address of the file at `path` (without extension) below a folder "Resources", if there is one.
    std::optional<std::string> FindResource(std::string_view path) const;

    /// The loads throw `ContentError` for an unknown address, a faulty file or an asset of another type.
    std::shared_ptr<Asset> LoadAny(std::string_view address);

    template <class T>
    std::shared_ptr<T> Load(std::string_view address) {
        return Cast<T>(LoadAny(address));
    }
    template <class T = Asset>
    AssetHandle<T> LoadAsync(std::string address) {
        return RunOnThreadPool([this, address = std::move(address)] { return Load<T>(address); });
    }
    /// Null when there is no such resource.
    template <class T>
    std::shared_ptr<T> LoadResource(std::string_view path) {
        const auto address = FindResource(path);
        return address ? Load<T>(*address) : nullptr;
    }

    /// The YAML of an asset as written, for those that extend it.
    ContentNode LoadSource(std::string_view address) const;

    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<Asset>& asset) {
        if (auto typed = std::dynamic_pointer_cast<T>(asset))
            return typed;
        throw ContentError("The asset '" + asset->address + "' is not a " + ShortNameOf(typeid(T)));
    }

private:
    struct Entry {
        std::filesystem::path file;
        /// From the mounted folder.
        std::filesystem::path relative;
        /// Held while the asset loads, so that a second thread waits for it instead of loading it again.
        std::recursive_mutex mutex;
        std::weak_ptr<Asset> loaded;
        bool isLoading = false;
    };

    Entry& EntryOf(std::string_view address) const;

    std::map<std::string, Loader> loaders;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries;
};

} // namespace Engine

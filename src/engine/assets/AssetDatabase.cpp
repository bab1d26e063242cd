/*
 * Keeps a table from file stems to entries and loads an entry's file with the loader for its
 * extension. `Mount` skips files whose extension has no loader, so loaders must be added first.
 * `LoadAny` remembers its result only weakly: holders share one asset, and once the last lets go,
 * the next request loads it again. YAML loading hands the database to `ContentReader`, so one load
 * can lead to others on the same thread.
 */
#include "engine/assets/AssetDatabase.h"

#include <fstream>
#include <sstream>

#include "engine/assets/ContentReader.h"

namespace Engine {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ContentError("Cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

AssetDatabase::AssetDatabase(std::type_index defaultYamlType) {
    // A zip is shipped as it stands, for whoever unpacks it.
    for (const char* extension : {".txt", ".csv", ".json", ".zip"}) {
        AddLoader(extension, [](const fs::path& file) {
            auto asset = std::make_shared<TextAsset>();
            asset->text = ReadFile(file);
            return asset;
        });
    }
    AddLoader(".yaml", [this, defaultYamlType](const fs::path& file) {
        const std::string address = file.stem();
        return ContentReader(*this).ReadAsset(LoadSource(address), defaultYamlType, address);
    });
}

void AssetDatabase::AddLoader(std::string extension, Loader loader) {
    loaders[std::move(extension)] = std::move(loader);
}

void AssetDatabase::Mount(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw ContentError("The content folder " + folder.string() + " does not exist");

    // Filled apart from `entries`, so that only clashes within this folder count and a throw
    // leaves the earlier mounts untouched.
    decltype(entries) mounted;
    for (const fs::directory_entry& found : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = found.path();
        if (!found.is_regular_file() || !loaders.contains(file.extension()))
            continue;
        std::unique_ptr<Entry>& entry = mounted[file.stem()];
        if (entry)
            throw ContentError(fmt::format("{} and {} have the same address", entry->file.string(), file.string()));
        entry = std::make_unique<Entry>(file, file.lexically_relative(folder));
    }
    // `merge` moves over only the addresses that `mounted` lacks. With a and b mounted before and
    // b and c found now, the old a joins the new b and c.
    mounted.merge(entries);
    entries = std::move(mounted);
}

std::vector<std::string> AssetDatabase::Addresses(std::string_view label) const {
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : entries) {
        // Compared by whole folder names: the label "ui" fits "ui/icons/ok.txt" but not
        // "gui/ok.txt".
        const fs::path folder = entry->relative.parent_path();
        if (label.empty() || std::find(folder.begin(), folder.end(), label) != folder.end())
            addresses.push_back(address);
    }
    return addresses;
}

std::optional<std::string> AssetDatabase::FindResource(std::string_view path) const {
    const auto found = entries.find(path.substr(path.rfind('/') + 1));
    if (found == entries.end())
        return std::nullopt;
    // The leading slash lets a top-level "Resources" match, but not "MyResources". For
    // "Resources/ui/ok.txt" this is "/Resources/ui/ok", which the path "ui/ok" fits.
    const std::string place = '/' + (found->second->relative.parent_path() / found->first).generic_string();
    return place.ends_with(fmt::format("/Resources/{}", path)) ? std::optional(found->first) : std::nullopt;
}

std::shared_ptr<Asset> AssetDatabase::LoadAny(std::string_view address) {
    Entry& entry = EntryOf(address);
    const std::scoped_lock lock(entry.mutex);
    if (auto asset = entry.loaded.lock())
        return asset;
    // The mutex is recursive, so a thread that comes back to an asset it is still loading gets
    // here and throws instead of blocking on itself.
    if (entry.isLoading)
        throw ContentError(fmt::format("The asset '{}' needs itself", address));

    // Clears the flag on a throw too, so that a failed load can be tried again.
    struct Loading {
        bool& flag;
        ~Loading() { flag = false; }
    } const loading{entry.isLoading = true};
    std::shared_ptr<Asset> asset = loaders.at(entry.file.extension())(entry.file);
    asset->address = address;
    entry.loaded = asset;
    return asset;
}

ContentNode AssetDatabase::LoadSource(std::string_view address) const {
    const Entry& entry = EntryOf(address);
    if (entry.file.extension() != ".yaml")
        throw ContentError(fmt::format("The asset '{}' is not a YAML file", address));
    return ContentNode::Parse(ReadFile(entry.file), entry.relative.generic_string());
}

// The entries lie behind pointers, so even a const database can give out one that may be changed.
AssetDatabase::Entry& AssetDatabase::EntryOf(std::string_view address) const {
    const auto found = entries.find(address);
    if (found == entries.end())
        throw ContentError(fmt::format("No asset has the address '{}'", address));
    return *found->second;
}

} // namespace Engine

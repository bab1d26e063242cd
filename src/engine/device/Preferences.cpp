/*
 * Lays uncommitted changes over the values last stored. Reads look at the changes first, setting
 * and deleting touch nothing else, and a commit passes them to `Store` before folding them into
 * the stored values.
 */
#include "engine/device/Preferences.h"

namespace Engine {

std::optional<std::string> Preferences::GetString(std::string_view key) const {
    // A pending deletion is found here as an empty optional, and so hides the value still stored.
    if (const auto change = pending.find(key); change != pending.end())
        return change->second;
    if (const auto stored = committed.find(key); stored != committed.end())
        return stored->second;
    return std::nullopt;
}

void Preferences::SetString(std::string key, std::string value) {
    // Saving all records mostly rewrites what is there; that should not reach the disk.
    if (const auto stored = committed.find(key); stored != committed.end() && stored->second == value)
        pending.erase(key);
    else
        pending[std::move(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string key) {
    pending[std::move(key)] = std::nullopt;
}

void Preferences::DeleteAll() {
    pending.clear();
    for (const auto& [key, value] : committed)
        DeleteKey(key);
}

void Preferences::Commit() {
    if (pending.empty())
        return;
    try {
        Store(pending);
    } catch (const Failure& failure) {
        if (!std::exchange(isFailing, true))
            notices.push_back({failure.forPlayer});
        throw;
    }
    // Reached only when `Store` has returned: a throw leaves both maps as they were, and the next
    // commit sends the same changes again.
    isFailing = false;
    for (auto& [key, value] : pending) {
        if (value)
            committed[key] = std::move(*value);
        else
            committed.erase(key);
    }
    pending.clear();
}

} // namespace Engine

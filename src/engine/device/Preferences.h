#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceInterface.h"

namespace Engine {

/// The key-value preference store. By itself it lives in memory; a platform derives from it to make commits last.
/// Main thread only.
class Preferences : public DeviceInterface {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// What the player is told about her saved game, in a few plain words that say what to do.
    struct Notice {
        std::string text;
        /// The saved game could not be opened: nothing may be played over it.
        bool isRefusal = false;
    };

    /// A store that cannot be written, with the words for the player beside the details.
    class Failure : public std::runtime_error {
    public:
        Failure(const std::string& details, std::string forPlayer)
            : std::runtime_error(details), forPlayer(std::move(forPlayer)) {}

        std::string forPlayer;
    };

    explicit Preferences(Values stored = {}, std::vector<Notice> notices = {})
        : notices(std::move(notices)), committed(std::move(stored)) {}

    bool HasKey(std::string_view key) const { return GetString(key).has_value(); }
    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string key, std::string value);
    void DeleteKey(std::string key);
    void DeleteAll();

    /// Stores every change since the last commit, all or none. A failure throws and keeps the changes for the next try;
    /// the first of a run of failures also tells the player.
    void Commit();

    bool IsRefused() const { return std::ranges::any_of(notices, &Notice::isRefusal); }

    /// Everything the player is to be told, oldest first. Whoever tells her remembers how many she has seen.
    std::vector<Notice> notices;

    /// What a restart would find.
    const Values& Committed() const { return committed; }

protected:
    /// A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    virtual void Store(const Changes&) {}

private:
    Values committed;
    Changes pending;
    bool isFailing = false;
};

} // namespace Engine

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/DeviceInterface.h"

namespace Engine {

/// The key-value preference store. By itself it lives in memory; a platform derives from it to make commits last.
/// Main thread only.
class Preferences : public DeviceInterface {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    explicit Preferences(Values stored = {}) : committed(std::move(stored)) {}

    bool HasKey(std::string_view key) const { return GetString(key).has_value(); }
    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string key, std::string value);
    void DeleteKey(std::string key);
    void DeleteAll();

    /// Stores every change since the last commit, all or none. A failure throws and keeps the changes for the next try.
    void Commit();

    /// What a restart would find.
    const Values& Committed() const { return committed; }

protected:
    /// A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    virtual void Store(const Changes&) {}

private:
    Values committed;
    Changes pending;
};

} // namespace Engine

#pragma once

#include <filesystem>
#include <map>

#include "platform/sdk/RemoteValuesSdk.h"

namespace Platform {

/// Fetches from a file that holds a JSON object of key to text. One that is missing or malformed is a failed fetch.
class LocalRemoteValues final : public Owner, public IRemoteValuesSdk {
public:
    /// Far above any set of remote values, which hold a few kilobytes.
    static constexpr std::uintmax_t maxBytes = 4 << 20;

    explicit LocalRemoteValues(std::filesystem::path file) : file(std::move(file)) {}

    Task<DependencyStatus> CheckDependencies() override;
    Task<> Fetch(TimeSpan cacheExpiration) override;
    Task<> Activate() override;
    const FetchInfo& Info() const override { return info; }
    std::optional<std::string> Value(const std::string& key) const override;

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    /// Fetches are refused until then (UTC).
    DateTime throttledUntil;

private:
    using Values = std::map<std::string, std::string>;

    std::filesystem::path file;
    FetchInfo info;
    Values fetched;
    Values active;

    DESCRIBE(LocalRemoteValues, (IRemoteValuesSdk))
};

} // namespace Platform

/*
 * Serves values in two stages: `Fetch` reads the file into `fetched`, and `Activate` copies that
 * to `active`, the only map that `Value` looks in. New values therefore stay unseen until they are
 * activated. `info` tells how the latest finished fetch went.
 */
#include "platform/sdk/local/LocalRemoteValues.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Files.h"
#include "platform/sdk/local/Latency.h"

namespace Platform {

Task<DependencyStatus> LocalRemoteValues::CheckDependencies() {
    co_await Latency::Frames(Latency::remoteValues);
    co_return dependencyStatus;
}

// Read on the main thread: the file is tiny, and a worker could lose the race against the first ad.
Task<> LocalRemoteValues::Fetch(TimeSpan /*cacheExpiration*/) {
    using enum FetchInfo::Status;
    co_await Latency::Frames(Latency::remoteValues);
    const DateTime now = Calendar::UtcNow();
    // A throttled fetch ends normally and reports its failure only through `info`, while a read or
    // parse error is also rethrown to the caller.
    if (now < throttledUntil) {
        info = {.status = Failure,
                .failureReason = FetchInfo::FailureReason::Throttled,
                .throttledEndTime = throttledUntil};
        co_return;
    }
    try {
        const auto values = Json::Deserialize<std::optional<Values>>(Files::Read(file, maxBytes));
        if (!values)
            throw Json::Error("expected an object");
        // Reached only after a successful parse, so a failed fetch keeps the values fetched
        // before.
        fetched = *values;
        info = {.status = Success, .fetchTime = now};
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("No remote values from {}: {}", file.string(), error.what()));
        info = {.status = Failure, .failureReason = FetchInfo::FailureReason::Error};
        throw;
    }
}

Task<> LocalRemoteValues::Activate() {
    // A copy, so activating again without a new fetch changes nothing.
    active = fetched;
    return {};
}

std::optional<std::string> LocalRemoteValues::Value(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Platform

/*
 * Loads remote values once through the SDK and answers typed reads from them. Control runs from
 * the dependency check to the fetch and then to `FetchComplete`, which looks at the SDK's own
 * status to decide the outcome. Only success sets `isFetched`, the flag that opens the typed
 * getters and ends the wait of the Async forms.
 */
#include "services/remote_config/FirebaseRemoteConfigMobile.h"

#include "engine/core/TypeOf.h"
#include "services/config/Util.h"
#include "services/remote_config/RemoteText.h"

namespace Services {

Task<> FirebaseRemoteConfigMobile::InitFirebase() {
    const Platform::DependencyStatus status = co_await sdk->CheckDependencies();
    if (status == Platform::DependencyStatus::Available)
        co_await FetchDataAsync();
    else
        logger->Error("Could not resolve all Firebase dependencies: " + TextOf(status));
}

// A failed or cancelled fetch is only logged here, and control still reaches `FetchComplete`, so
// that the reason in the SDK's status is logged too.
Task<> FirebaseRemoteConfigMobile::FetchDataAsync() {
    try {
        co_await sdk->Fetch(TimeSpan::zero());
        logger->Log("Fetch completed successfully!");
    } catch (const OperationCancelled&) {
        logger->Log("Fetch canceled.");
    } catch (const std::exception&) {
        logger->Log("Fetch encountered an error.");
    }
    co_await FetchComplete();
}

Task<> FirebaseRemoteConfigMobile::FetchComplete() {
    using Platform::FetchInfo;
    const FetchInfo info = sdk->Info();
    switch (info.status) {
    case FetchInfo::Status::Success:
        // Activation is awaited first, then the flag is set and the signal fired last. A handler
        // of the signal can therefore call the typed getters at once; with the flag set later it
        // would get defaults.
        co_await Settled(sdk->Activate());
        logger->Log(
            fmt::format("Remote data loaded and ready (last fetch time {}).", Util::ToInvariantText(info.fetchTime)));
        isFetched = true;
        signalBus->Fire<RemoteConfigFetchedSucceededSignal>();
        break;
    case FetchInfo::Status::Failure:
        if (info.failureReason == FetchInfo::FailureReason::Throttled)
            logger->Log("Fetch throttled until " + Util::ToInvariantText(info.throttledEndTime));
        else if (info.failureReason == FetchInfo::FailureReason::Error)
            logger->Log("Fetch failed for unknown reason");
        break;
    // Nothing comes back to this status later, so `isFetched` stays false for this run.
    case FetchInfo::Status::Pending:
        logger->Log("Latest Fetch call still pending.");
        break;
    }
}

// `whenAbsent` answers before a successful fetch and for a key without a value; `whenMalformed`
// answers for a text that does not parse as `T`.
template <class T>
T FirebaseRemoteConfigMobile::Read(const std::string& key, T whenAbsent, T whenMalformed) const {
    const std::optional<std::string> text = isFetched ? sdk->Value(key) : std::nullopt;
    return text ? RemoteText::Parse<T>(*text).value_or(whenMalformed) : whenAbsent;
}

// Goes round `Read` and its `isFetched` check, so it can return a value the SDK holds before this
// launch's fetch is done.
std::string FirebaseRemoteConfigMobile::GetRemoteConfigStringValue(const std::string& key,
                                                                   std::string defaultValue) const {
    return sdk->Value(key).value_or(std::move(defaultValue));
}

// With a default of true, a missing key gives true but an unreadable text gives false.
bool FirebaseRemoteConfigMobile::GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) const {
    return Read(key, defaultValue, false);
}

std::int64_t FirebaseRemoteConfigMobile::GetRemoteConfigLongValue(const std::string& key,
                                                                  std::int64_t defaultValue) const {
    return Read(key, defaultValue, defaultValue);
}

double FirebaseRemoteConfigMobile::GetRemoteConfigDoubleValue(const std::string& key, double defaultValue) const {
    return Read(key, defaultValue, defaultValue);
}

int FirebaseRemoteConfigMobile::GetRemoteConfigIntValue(const std::string& key, int defaultValue) const {
    return Read(key, defaultValue, defaultValue);
}

float FirebaseRemoteConfigMobile::GetRemoteConfigFloatValue(const std::string& key, float defaultValue) const {
    return Read(key, defaultValue, defaultValue);
}

} // namespace Services

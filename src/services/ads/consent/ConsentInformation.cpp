/*
 * Runs the consent steps in order as one coroutine, started by `Request` and not awaited there.
 */
#include "services/ads/consent/ConsentInformation.h"

namespace Services {

Task<> UmpConsentInformation::RequestAfterFetch() {
    co_await WaitUntil([this] { return miscConfig.IsFetchSucceeded; });
    if (!miscConfig.EnableUMP)
        co_return;
    std::optional<std::string> error = co_await sdk.Update({.tagForUnderAgeOfConsent = false});
    // The form is tried only after a successful update.
    if (!error)
        error = co_await sdk.LoadAndShowFormIfRequired();
    if (error)
        logService.Error(*error);
}

} // namespace Services

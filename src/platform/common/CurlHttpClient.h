#pragma once

#include <atomic>

#include "platform/Prelude.h"

namespace Platform {

class CurlHttpClient final : public HttpClient {
public:
    void Get(const HttpRequest& request, const Sink& sink) override;

    /// Fails every request as a machine without a network would.
    std::atomic<bool> offline = false;
};

} // namespace Platform

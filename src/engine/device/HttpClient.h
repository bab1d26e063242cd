#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/device/DeviceInterface.h"

namespace Engine {

class HttpError : public std::runtime_error {
public:
    enum class Kind { BadAddress, Connection, Status, TooLarge, Aborted };

    HttpError(Kind kind, const std::string& message, int status = 0)
        : std::runtime_error(message), kind(kind), status(status) {}

    Kind kind;
    int status; ///< Set for `Kind::Status`.
};

/// Bytes received so far and bytes expected, the latter 0 while unknown.
using HttpProgress = std::function<void(std::int64_t received, std::int64_t total)>;

struct HttpRequest {
    std::string url;
    std::int64_t maxBytes = 16 << 20;
    /// For connecting, and for any stretch in which no byte comes.
    std::chrono::seconds stallTimeout{15};
    /// For the whole request, however slowly the bytes keep coming.
    std::chrono::seconds deadline{60};
    HttpProgress onProgress;
    std::stop_token stop;
};

class HttpClient : public DeviceInterface {
public:
    using Sink = std::function<void(std::string_view bytes)>;

    /// Blocks until the whole body has gone to `sink`; for worker threads. Speaks only http and https, redirects
    /// included, and verifies certificates. Anything but a 2xx answer throws `HttpError`.
    virtual void Get(const HttpRequest& request, const Sink& sink) = 0;
};

} // namespace Engine

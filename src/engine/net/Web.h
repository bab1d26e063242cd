#pragma once

#include <filesystem>

#include "engine/core/Ambient.h"
#include "engine/core/Task.h"
#include "engine/device/HttpClient.h"

namespace Engine {

class Texture;

/// HTTP for the main thread. A request that fails ends its task with `HttpError`.
class Web : public Ambient<Web> {
public:
    /// The body of the answer.
    Task<std::string> Get(std::string url) const;
    Task<std::shared_ptr<Texture>> GetTexture(std::string url) const;
    /// Replaces `file` only once all of it has arrived. `onProgress` is called at most once a frame, on the main
    /// thread, for as long as `owner` lives.
    static Task<> Download(const Owner& owner, std::string url, std::filesystem::path file,
                           HttpProgress onProgress = {});

    /// Ends the requests under way and refuses new ones, so that quitting waits for no server.
    void Abort() { stop.request_stop(); }

private:
    HttpRequest RequestFor(std::string url) const { return {.url = std::move(url), .stop = stop.get_token()}; }

    std::stop_source stop;
};

} // namespace Engine

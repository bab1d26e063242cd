/*
 * Runs blocking HTTP requests on the thread pool and hands their results back as tasks. Requests
 * are built on the calling thread with the stop token of this Web, so workers need only their own
 * copy. Download also shares a pair of counters with its worker and polls them once a frame to
 * report progress.
 */
#include "engine/net/Web.h"

#include "engine/core/Scheduler.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// In bytes: 64 << 20 is 67,108,864.
constexpr std::int64_t largestDownload = 64 << 20;
// Time for the largest over a slow line; past that, whoever waits for it had better give up.
constexpr std::chrono::minutes downloadDeadline{2};

struct Progress {
    std::atomic<std::int64_t> received = 0;
    std::atomic<std::int64_t> total = 0;
};

std::string Fetch(const HttpRequest& request) {
    std::string body;
    CurrentDevice().http.Get(request, [&](std::string_view bytes) { body += bytes; });
    return body;
}

} // namespace

Task<std::string> Web::Get(std::string url) const {
    return RunOnThreadPool([request = RequestFor(std::move(url))] { return Fetch(request); });
}

Task<std::shared_ptr<Texture>> Web::GetTexture(std::string url) const {
    return RunOnThreadPool([request = RequestFor(std::move(url))] {
        return std::make_shared<Texture>(CurrentDevice().decoders.DecodePicture(Fetch(request)));
    });
}

Task<> Web::Download(const Owner&, std::string url, std::filesystem::path file, HttpProgress onProgress) {
    const auto progress = std::make_shared<Progress>();
    HttpRequest request = Current().RequestFor(std::move(url));
    request.maxBytes = largestDownload;
    request.deadline = downloadDeadline;
    request.onProgress = [progress](std::int64_t received, std::int64_t total) {
        // `total` is stored before `received`, and the reader loads them the other way round, so a
        // new count never comes with a total older than itself.
        progress->total = total;
        progress->received = received;
    };
    // Fetch has to return the whole body before Write is entered, so a transfer that throws leaves
    // the file untouched.
    const Task<> transfer = RunOnThreadPool([request, file] { Files::Write(file, Fetch(request)); });

    for (std::int64_t reported = 0; !transfer.IsDone();) {
        co_await NextFrame();
        const std::int64_t received = progress->received;
        // Reports only a changed count: polls that read 0, 100, 100 and 250 lead to two calls.
        if (onProgress && std::exchange(reported, received) != received)
            onProgress(received, progress->total);
    }
    transfer.Result();
}

} // namespace Engine

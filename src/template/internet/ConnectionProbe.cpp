#include "template/internet/ConnectionProbe.h"

#include <atomic>

#include "engine/core/Scheduler.h"

namespace Kandrel {

namespace {

constexpr double secondsBetweenReads = 1;
/// So that the first read comes a little before the first full second.
constexpr double headStart = 0.1;

} // namespace

Task<bool> WaitForConnection(const Owner&, IInternetService& internet, double timeout) {
    const double start = Time::Now(TimeMode::Unscaled);
    double lastRead = start - headStart;
    // Shared with the reads, which may still be running when the wait ends.
    const auto connected = std::make_shared<std::atomic<bool>>(false);
    co_await WaitUntil([&] {
        const double now = Time::Now(TimeMode::Unscaled);
        if (now - lastRead >= secondsBetweenReads) {
            lastRead = now;
            RunOnThreadPool([connected, &internet] { connected->store(internet.IsInternetAvailable()); });
        }
        return connected->load() || now - start > timeout;
    });
    co_return connected->load();
}

} // namespace Kandrel

#pragma once

#include <thread>

#include <httplib.h>

namespace Testing {

/// A real HTTP server on a free port of this machine. Its handlers run on threads of its own.
class LoopbackServer {
public:
    /// `handler` answers every GET.
    explicit LoopbackServer(httplib::Server::Handler handler) {
        server.Get(".*", std::move(handler));
        port = server.bind_to_any_port("127.0.0.1");
        if (port < 0)
            throw std::runtime_error("No loopback port is free");
        listener = std::jthread([this] { server.listen_after_bind(); });
        // Stopping a server that does not run yet would leave it running.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() { server.stop(); }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    httplib::Server server;
    int port = 0;
    std::jthread listener;
};

} // namespace Testing

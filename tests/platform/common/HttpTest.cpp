/*
 * Runs the HTTP client and the Web functions against servers on the loopback address and checks
 * results and kinds of failure. RawServer plays back prepared bytes from a thread of its own, one
 * answer for each connection, so a test has to list as many answers as it makes connections, in
 * that order. FailureOf turns the client's exception into a value to compare, while the Web tests
 * wait for their results through the app.
 */
#include <future>

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "engine/device/Files.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace Platform {
namespace {

using enum HttpError::Kind;

/// Answers connections with given bytes, one after the other: these tests need answers that no proper server gives.
class RawServer {
public:
    explicit RawServer(std::vector<std::string> answers, std::function<void()> beforeClosing = [] {}) {
        // The port stays zero, so the system picks a free one, and getsockname then writes it into
        // the address for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size))
            throw std::system_error(errno, std::generic_category());
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // Keeps a proxy set in the environment from taking requests meant for this server.
        setenv("no_proxy", "127.0.0.1", 1);
        // Copies the parameters, because the thread runs on after the constructor has returned.
        thread = std::thread([=, this] {
            for (const std::string& answer : answers) {
                const int connection = accept(listener, nullptr, nullptr);
                char request[4096];
                // The request is read first, as closing a socket with unread data can reset the
                // connection and lose the answer. MSG_NOSIGNAL keeps a client that has hung up
                // from ending the process with SIGPIPE.
                if (recv(connection, request, sizeof request, 0) > 0)
                    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
                beforeClosing();
                close(connection);
            }
        });
    }
    ~RawServer() {
        // Wakes a thread still waiting in accept, so that join can return. The descriptor is
        // closed last, when the thread no longer uses it.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

// The status goes in unchanged, so a caller can append headers to it after a line break, as the
// redirects do.
std::string Answer(std::string_view body, std::string_view status = "200 OK") {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

// Gives no value on success. Exceptions other than HttpError pass through and fail the test.
std::optional<HttpError::Kind> FailureOf(const HttpRequest& request) {
    try {
        CurlHttpClient().Get(request, [](std::string_view) {});
        return std::nullopt;
    } catch (const HttpError& error) {
        return error.kind;
    }
}

// The limit is 10 bytes: ten pass and eleven do not. The 17 bytes without a declared length have
// to be caught as they arrive.
TEST(Http, TellsItsFailuresApart) {
    const std::pair<std::string, std::optional<HttpError::Kind>> answers[] = {
        {Answer("1234567890"), std::nullopt},
        {Answer("12345678901"), TooLarge},
        {"HTTP/1.1 200 OK\r\n\r\nundeclared length", TooLarge},
        {Answer("", "404 Not Found"), Status},
        {Answer("oops", "500 Error"), Status},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", Connection},
        {Answer("", "302 Found\r\nLocation: file:///etc/passwd"), BadAddress},
    };
    // The temporary server lives until the whole expression ends, and so throughout the request.
    for (const auto& [answer, expected] : answers)
        EXPECT_EQ(FailureOf({.url = RawServer({answer}).url, .maxBytes = 10}), expected) << answer;
    for (const char* url : {"", "example.com", "file:///etc/passwd", "ftp://127.0.0.1/", "http://"})
        EXPECT_EQ(FailureOf({.url = url}), BadAddress) << url;
}

TEST(Http, AbortsWhileTheServerIsSilent) {
    std::stop_source stop;
    std::promise<void> gaveUp;
    // Sends nothing, then asks for the stop and holds the connection open, so that the client
    // cannot fail because of a closed connection instead.
    const RawServer server({""}, [&] {
        stop.request_stop();
        gaveUp.get_future().wait();
    });
    EXPECT_EQ(FailureOf({.url = server.url, .stop = stop.get_token()}), Aborted);
    // Has to come before the server's destructor, which joins a thread waiting for this.
    gaveUp.set_value();
}

/// Two bytes a second keep a stalled transfer alive, but not past the request's deadline.
TEST(Http, GivesUpOnAServerThatDripsAtTheDeadline) {
    using namespace std::chrono;
    const Testing::LoopbackServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            // Eight drops take 4 seconds, past the deadline of 2, and the gaps of half a second
            // stay below the stall timeout of 1.
            for (int drop = 0; drop < 8; ++drop) {
                std::this_thread::sleep_for(500ms);
                if (!sink.write(".", 1))
                    return false;
            }
            sink.done();
            return true;
        });
    });
    EXPECT_EQ(FailureOf({.url = server.Url("/tables.zip"), .stallTimeout = 1s, .deadline = 2s}), Connection);
}

TEST(Web, FollowsRedirectsAndFailsWithoutANetwork) {
    Testing::TestApp app;
    // The redirect takes up a connection of its own, hence two answers for one Get.
    const RawServer server({Answer("moved", "302 Found\r\nLocation: /new"), Answer("hello")});
    EXPECT_EQ(app.Await(Web::Current().Get(server.url)), "hello");
    app.machine.system.SetNetworkReachable(false);
    EXPECT_THROW(app.Await(Web::Current().Get(server.url)), HttpError);
}

TEST(Web, ADownloadReplacesTheFileOnlyWhenComplete) {
    Testing::TestApp app;
    const RawServer server({"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", Answer("newer")});
    const auto file = app.data.Write("tables.zip", "old");
    const Scope owner;
    // Three of nine declared bytes arrive, so the download fails and the old content has to
    // remain.
    EXPECT_THROW(app.Await(Web::Download(owner, server.url, file)), HttpError);
    EXPECT_EQ(Files::Read(file), "old");

    std::pair<int, int> progress;
    app.Await(Web::Download(owner, server.url, file, [&](int received, int total) { progress = {received, total}; }));
    EXPECT_EQ(Files::Read(file), "newer");
    EXPECT_EQ(progress, std::pair(5, 5));
}

TEST(Web, DecodesPicturesButNotHugeOrBrokenOnes) {
    Testing::TestApp app;
    app.machine.decoders.WritePng(Pixels({3, 2}), app.data.Path() / "avatar.png");
    const std::string png = Files::Read(app.data.Path() / "avatar.png");
    // Byte 17 belongs to the width in the PNG header; setting it to 1 makes 3 into 65539. The
    // answers have to keep the order of the reasons below.
    const RawServer server(
        {Answer(png), Answer(std::string(png).replace(17, 1, "\1")), Answer(png.substr(0, 40)), Answer("<svg/>")});
    const auto fetch = [&] { return app.Await(Web::Current().GetTexture(server.url)); };
    EXPECT_EQ(fetch()->Size(), PixelSize(3, 2));
    for (const char* reason : {"too large", "Cannot decode", "neither"})
        EXPECT_THAT(fetch, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
}

} // namespace
} // namespace Platform

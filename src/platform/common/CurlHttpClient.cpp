/*
 * Downloads one address over HTTP or HTTPS, blocking the calling thread until the body has gone to
 * the sink or an exception is thrown. Each Get builds its own Transfer, whose constructor sets
 * curl up and whose Run drives it. Curl calls OnBytes from within Pump, and Receive checks status
 * and size before it hands bytes on. What is thrown in there waits in `failure` until curl has
 * returned. The sink may thus have had part of an answer when Get throws.
 */
#include "platform/common/CurlHttpClient.h"

#include <curl/curl.h>

#include "platform/common/Sdl.h"

namespace Platform {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 5;
constexpr int PollMilliseconds = 1000;

bool IsSuccess(long status) {
    return status / 100 == 2;
}

class Transfer {
public:
    Transfer(const HttpRequest& request, const HttpClient::Sink& sink) : request(request), sink(sink) {
        if (!easy || !multi)
            throw std::bad_alloc();
        const long stallSeconds = request.stallTimeout.count();
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Don't wait for a name look-up that hangs.
        // With a stallTimeout of 30, thirty seconds spent connecting end the transfer, and so do
        // thirty below one byte a second. Zero turns the speed check off, as it does the deadline,
        // but leaves connecting to curl's own default limit.
        Set(CURLOPT_CONNECTTIMEOUT, stallSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
        Set(CURLOPT_TIMEOUT, static_cast<long>(request.deadline.count()));
        Set(CURLOPT_WRITEFUNCTION, &OnBytes);
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi.get(), easy.get());
    }
    // An easy handle has to leave its multi handle before either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    void Run() {
        const CURLcode result = Pump();
        // Looked at first, because a throw in OnBytes also makes curl report a write error, which
        // would pass for a lost connection below.
        if (failure)
            std::rethrow_exception(failure);
        if (result == CURLE_URL_MALFORMAT || result == CURLE_UNSUPPORTED_PROTOCOL)
            throw HttpError(HttpError::Kind::BadAddress, curl_easy_strerror(result));
        if (result != CURLE_OK)
            throw HttpError(HttpError::Kind::Connection, curl_easy_strerror(result));
        // An answer without a body never reached Receive, so its status is still unchecked.
        RequireSuccess();
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    /// The multi interface, because it can be woken the moment the app shuts down.
    CURLcode Pump() {
        // A wake-up that comes between the check for a stop and the poll makes that poll return at
        // once, so none is lost.
        const std::stop_callback wake(request.stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!request.stop.stop_requested()) {
            int count = 0;
            if (const CURLMcode code = curl_multi_perform(multi.get(), &count))
                throw HttpError(HttpError::Kind::Connection, curl_multi_strerror(code));
            if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count))
                return done->data.result;
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
        throw HttpError(HttpError::Kind::Aborted, "The request was aborted");
    }

    void RequireSuccess() const {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (!IsSuccess(status))
            throw HttpError(HttpError::Kind::Status, fmt::format("HTTP status {}", status), status);
    }

    void Receive(std::string_view bytes) {
        RequireSuccess();
        // Curl gives -1 when no length is announced, and then the bytes received so far decide.
        // With a maxBytes of 1000, an announced 5000 fails at the first bytes, before the sink
        // gets any.
        curl_off_t total = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        received += std::ssize(bytes);
        if (std::max<std::int64_t>(received, total) > request.maxBytes)
            throw HttpError(HttpError::Kind::TooLarge, fmt::format("The answer is over {} bytes", request.maxBytes));
        sink(bytes);
        if (request.onProgress)
            request.onProgress(received, std::max<std::int64_t>(total, 0));
    }

    /// No exception may pass through curl.
    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        try {
            self.Receive({bytes, count});
            return count;
        } catch (...) {
            self.failure = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    const HttpRequest& request;
    const HttpClient::Sink& sink;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::int64_t received = 0;
    std::exception_ptr failure;
};

} // namespace

void CurlHttpClient::Get(const HttpRequest& request, const Sink& sink) {
    // On first use: most runs never go online, and starting TLS is not free.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Curl would guess a protocol for an address that names none.
    if (request.url.find("://") == std::string::npos)
        throw HttpError(HttpError::Kind::BadAddress, fmt::format("\"{}\" is not a web address", request.url));
    if (offline)
        throw HttpError(HttpError::Kind::Connection, "The network is off");
    Transfer(request, sink).Run();
}

} // namespace Platform

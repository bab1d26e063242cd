/*
 * Keeps a flag that tells whether a network is up, refreshed by a timer, and asks a world-time
 * service for the time on request. The flag is atomic because other threads may read it. Both time
 * calls go through FetchTime, which turns a failure into the earliest date.
 */
#include "template/internet/InternetService.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Json.h"
#include "engine/device/Device.h"
#include "engine/net/Web.h"

namespace Kandrel {
namespace {

constexpr double pollSeconds = 2;
constexpr const char* noInternet = "No internet!";

/// The answer as the service spells it.
struct WorldTimeJson {
    std::string datetime;
    std::string utc_datetime;

    DESCRIBE(WorldTimeJson, (), datetime, utc_datetime)
};

std::optional<DateTime> ParseAsLocal(std::string_view text) {
    const auto time = DateTime::Parse(text);
    // Text marked as UTC is converted; other text is taken as parsed, and unreadable text stays
    // empty.
    return time && time->zone == DateTime::Zone::Utc ? time->ToLocal() : time;
}

} // namespace

std::optional<DateTime> WorldTimeAPIResponse::GetDateTime() const {
    return ParseAsLocal(Datetime);
}

std::optional<DateTime> WorldTimeAPIResponse::GetUTCDateTime() const {
    return ParseAsLocal(UtcDatetime);
}

void InternetService::Initialize() {
    CheckInternet();
    Every(*this, pollSeconds, [this] { CheckInternet(); }, TimeMode::Unscaled);
}

void InternetService::CheckInternet() {
    isInternetAvailable = CurrentDevice().system.IsNetworkReachable();
}

Task<WorldTimeAPIResponse> InternetService::GetTimeIPAsync() {
    const auto config = AssetDatabase::Current().LoadResource<WorldTimeConfig>(WorldTimeConfig::ResourcePath);
    if (!config)
        throw std::runtime_error(fmt::format("The resource {} is missing", WorldTimeConfig::ResourcePath));
    try {
        const auto answer =
            Json::Deserialize<WorldTimeJson>(co_await Web::Current().Get(config->WorldTimeAPIUrl + "/ip"));
        co_return {answer.datetime, answer.utc_datetime};
    } catch (const HttpError& error) {
        if (error.kind == HttpError::Kind::Connection)
            logService.Error(noInternet);
        // Passed on so that a direct caller sees the failure; FetchTime catches it.
        throw;
    }
}

Task<DateTime> InternetService::FetchTime(std::optional<DateTime> (WorldTimeAPIResponse::*reading)() const) {
    try {
        const WorldTimeAPIResponse answer = co_await GetTimeIPAsync();
        co_return (answer.*reading)().value_or(DateTime());
    } catch (const std::exception&) {
        logService.Error(noInternet);
        co_return DateTime();
    }
}

Task<bool> InternetService::IsDifferentDay(DateTime timeCompare) {
    // Without an answer the fetched time is the earliest date, so the result is false.
    co_return IsDifferentDay(timeCompare, co_await GetCurrentTimeAsync());
}

int InternetService::ToTalDiffDay(DateTime timeCompare, DateTime newTime) {
    // Fractions of a day are dropped: 23:00 to 01:00 the next night is 2 hours and gives 0, 49
    // hours give 2, and -25 hours give -1, which max lifts to 0.
    return std::max(0, static_cast<int>((newTime - timeCompare) / std::chrono::days(1)));
}

} // namespace Kandrel

#pragma once

#include <atomic>

#include "engine/assets/Asset.h"
#include "engine/di/Hooks.h"
#include "foundation/logging/ILogService.h"
#include "template/internet/IInternetService.h"

namespace Kandrel {

class WorldTimeConfig final : public Asset {
public:
    static constexpr std::string_view ResourcePath = "GameConfigs/WorldTimeConfig";

    /// The request goes to this address followed by "/ip".
    std::string WorldTimeAPIUrl;

    DESCRIBE(WorldTimeConfig, (Asset), WorldTimeAPIUrl)
};

struct WorldTimeAPIResponse {
    std::string Datetime;
    std::string UtcDatetime;

    /// Both are local times: the offset in the text only says which instant is meant.
    std::optional<DateTime> GetDateTime() const;
    std::optional<DateTime> GetUTCDateTime() const;
};

class InternetService final : public Owner, public IInternetService, public IInitializable {
public:
    explicit InternetService(ILogService& logService) : logService(logService) {}

    /// Polls now, and then every two seconds of real time.
    void Initialize() override;
    void CheckInternet();
    bool IsInternetAvailable() const override { return isInternetAvailable; }

    Task<DateTime> GetCurrentTimeAsync() override { return FetchTime(&WorldTimeAPIResponse::GetDateTime); }
    Task<DateTime> GetCurrentUTCTimeAsync() override { return FetchTime(&WorldTimeAPIResponse::GetUTCDateTime); }
    /// Fails when the service cannot be reached or its answer cannot be read.
    Task<WorldTimeAPIResponse> GetTimeIPAsync();

    Task<bool> IsDifferentDay(DateTime timeCompare) override;
    bool IsDifferentDay(DateTime timeCompare, DateTime newTime) const override {
        return ToTalDiffDay(timeCompare, newTime) > 0;
    }
    /// Whole days; 0 when `newTime` is the earlier one.
    static int ToTalDiffDay(DateTime timeCompare, DateTime newTime);

private:
    Task<DateTime> FetchTime(std::optional<DateTime> (WorldTimeAPIResponse::*reading)() const);

    ILogService& logService;
    std::atomic<bool> isInternetAvailable = true;

    DESCRIBE(InternetService, (IInternetService, IInitializable))
};

} // namespace Kandrel

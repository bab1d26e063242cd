#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/Describe.h"
#include "platform/sdk/AnalyticsSdks.h"

namespace Platform {

/// `analytics.jsonl`: what the analytics back ends would have been sent, one JSON object a line. When the file is full
/// it replaces `analytics.1.jsonl` and a new one begins. If it cannot be written, one warning says so and the game
/// goes on without it. It gives way to the saved game: a line that would leave the disk nearly full is dropped.
class AnalyticsJournal {
public:
    static constexpr std::uintmax_t maxBytes = 1 << 20;

    explicit AnalyticsJournal(const std::filesystem::path& folder)
        : file(folder / "analytics.jsonl"), olderFile(folder / "analytics.1.jsonl") {}

    void Append(std::string_view line);

    const std::filesystem::path file;
    const std::filesystem::path olderFile;
    /// What it leaves free on its disk, for the saved game.
    std::uintmax_t roomLeft = 4 << 20;

private:
    void Open();
    std::uintmax_t FreeBytes() const;

    std::ofstream stream;
    std::uintmax_t size = 0;
    bool hasFailed = false;
    bool hasGivenWay = false;
};

// Every line has "time", "sink", "kind" and "name". The kind is "event" for an event, whose name it then is.

/// The sink "firebase".
class LocalAnalytics final : public IAnalyticsSdk {
public:
    explicit LocalAnalytics(AnalyticsJournal& journal) : journal(journal) {}

    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;

private:
    AnalyticsJournal& journal;

    DESCRIBE(LocalAnalytics, (IAnalyticsSdk))
};

/// The sink "appsflyer". It never writes the developer key.
class LocalAttribution final : public IAttributionSdk {
public:
    explicit LocalAttribution(AnalyticsJournal& journal) : journal(journal) {}

    void InitSdk(const std::string& devKey, const std::string& appId) override;
    void SetIsDebug(bool isDebug) override;
    void StartAdRevenue() override;
    void StartSdk() override;
    void SetCustomerUserId(const std::string& userId) override;
    void SetAdditionalData(const Texts& data) override;
    void SendEvent(const std::string& name, const Texts& values) override;
    void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation, double revenue,
                      const std::string& currency, const Texts& parameters) override;

private:
    AnalyticsJournal& journal;

    DESCRIBE(LocalAttribution, (IAttributionSdk))
};

} // namespace Platform

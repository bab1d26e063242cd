/*
 * Offers the engine's log as an injectable service, in which warnings and errors both pass through
 * `Log` with their level.
 */
#pragma once

#include "foundation/logging/ILogService.h"

namespace Brevant {

/// Writes to the engine's console.
class LogService final : public ILogService, public IInjectable {
public:
    void Init() { Log("--Init Log service!--"); }

    void Log(std::string_view logContent, LogLevel logLevel = LogLevel::LOG) override;
    void LogWithColor(std::string_view logContent, Color c = {}) override;
    void Warning(std::string_view logContent) override { Log(logContent, LogLevel::WARNING); }
    void Error(std::string_view logContent) override { Log(logContent, LogLevel::ERROR); }
    void Exception(const std::exception_ptr& exception) override;
    void Exception(const std::exception_ptr& exception, std::string_view message) override;

private:
    // Injection itself triggers `Init`, so whoever sets up the service need not call it for the
    // opening line.
    void OnInjected() override { Init(); }

    DESCRIBE(LogService, (ILogService))
};

} // namespace Brevant

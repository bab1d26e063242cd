/*
 * Passes each message to the engine's log function for its level, and wraps coloured ones in a
 * markup tag.
 */
#include "foundation/logging/LogService.h"

namespace Brevant {

void LogService::Log(std::string_view logContent, LogLevel logLevel) {
    switch (logLevel) {
    case LogLevel::LOG:
        // Before `::` the language ignores functions in name lookup, so `Log` here is the engine's
        // and not this method.
        return Log::Info(logContent);
    case LogLevel::WARNING:
        return Log::Warning(logContent);
    case LogLevel::ERROR:
        return Log::Error(logContent);
    case LogLevel::EXCEPTION:
        return;
    }
    throw std::out_of_range(fmt::format("logLevel is out of range: {}", static_cast<int>(logLevel)));
}

void LogService::LogWithColor(std::string_view logContent, Color c) {
    // Clamping keeps each channel to two hex digits: (1, 0.92, 0.016) becomes FFEA04. Alpha is not
    // written.
    const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255); };
    Log::Info(fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(c.r), byte(c.g), byte(c.b), logContent));
}

void LogService::Exception(const std::exception_ptr& exception) {
    Log::Exception(exception);
}

void LogService::Exception(const std::exception_ptr& exception, std::string_view message) {
    Error(message);
    Exception(exception);
}

} // namespace Brevant

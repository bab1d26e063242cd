#pragma once

#include "foundation/Prelude.h"

namespace Brevant {

enum class LogLevel { LOG = 1, WARNING, ERROR, EXCEPTION };
BOOST_DESCRIBE_ENUM(LogLevel, LOG, WARNING, ERROR, EXCEPTION)

namespace LogColors {
constexpr Color Green{0, 1, 0};
constexpr Color Red{1, 0, 0};
constexpr Color Yellow{1, 0.92f, 0.016f};
} // namespace LogColors

/// Safe to call from any thread.
class ILogService {
public:
    virtual ~ILogService() = default;

    /// `EXCEPTION` writes nothing; a value that is no level throws `std::out_of_range`.
    virtual void Log(std::string_view logContent, LogLevel logLevel = LogLevel::LOG) = 0;
    /// An info line; white unless told otherwise.
    virtual void LogWithColor(std::string_view logContent, Color c = {}) = 0;
    virtual void Warning(std::string_view logContent) = 0;
    virtual void Error(std::string_view logContent) = 0;
    virtual void Exception(const std::exception_ptr& exception) = 0;
    /// `message` as an error, then the exception.
    virtual void Exception(const std::exception_ptr& exception, std::string_view message) = 0;
};

} // namespace Brevant

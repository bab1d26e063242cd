#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

/// Keeps the console's lines. An error or exception that the test has not taken by the end fails it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Every line so far, of any level.
    const std::vector<std::string>& Lines() const { return lines; }
    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    /// The error and exception lines since the last call, which the test thereby expects.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    Engine::Log::Redirect redirect;
};

} // namespace Testing

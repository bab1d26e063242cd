/*
 * Records log lines through a redirect and turns errors left over at destruction into test
 * failures.
 */
#include "support/LogCapture.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace Testing {

LogCapture::LogCapture()
    : redirect([this](Engine::Log::Level level, std::string_view text) {
          lines.emplace_back(text);
          // Errors are kept in both lists, so taking them does not change what `Count` finds.
          if (level >= Engine::Log::Level::Error)
              errors.emplace_back(text);
      }) {}

LogCapture::~LogCapture() {
    for (const std::string& error : errors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> LogCapture::TakeErrors() {
    // Leaves the list empty, so the destructor reports only errors that came later.
    return std::exchange(errors, {});
}

} // namespace Testing

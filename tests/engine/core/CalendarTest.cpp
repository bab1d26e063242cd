#include <gmock/gmock.h>

#include "engine/core/Calendar.h"

namespace Engine {
namespace {

TEST(DateTime, ParsesOnlyWholeTimes) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"2024-05-01", "2024-05-01T00:00:00.0000000"},
        {"2024-05-01 7:05:09.25", "2024-05-01T07:05:09.2500000"},
        {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00.0000000Z"},
        // Each of these once made the parser compute with seconds or a zone that it had not read.
        {"2024-05-01T", std::nullopt},
        {"2024-05-01T10", std::nullopt},
        {"2024-05-01T10:00", std::nullopt},
        {"2024-05-01T10:00:", std::nullopt},
        {"2024-05-01T10:00:x", std::nullopt},
        {"2024-05-01T100:00:00", std::nullopt},
        {"2024-05-01 10:0a:00", std::nullopt},
        {"2024-05-01T10:00:00-", std::nullopt},
        {"2024-05-01T10:00:00.5+x", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<DateTime> parsed = DateTime::Parse(text);
        EXPECT_EQ(parsed ? std::optional(parsed->ToText()) : std::nullopt, expected) << text;
    }
}

} // namespace
} // namespace Engine

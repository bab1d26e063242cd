/*
 * Reads and writes the text of `Uri` and `DateTimeOffset`, giving no value for text that does not
 * fit.
 */
#include "blueprints/converters/CellTypes.h"

#include <fmt/format.h>

namespace Rowvane {

std::optional<Uri> Uri::Parse(std::string_view text) {
    constexpr std::string_view schemeCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.";
    // The first character that cannot be part of a scheme must be the colon, with something behind
    // it. So 'a:b' passes, while 'a:', '1a:b' and 'a/b:c' do not.
    const std::size_t colon = text.find_first_not_of(schemeCharacters);
    const bool isAbsolute = colon != text.npos && text[colon] == ':' && colon + 1 < text.size() &&
                            std::isalpha(static_cast<unsigned char>(text.front()));
    return isAbsolute ? std::optional(Uri{std::string(text)}) : std::nullopt;
}

std::string DateTimeOffset::ToText() const {
    // The sign is written apart from the digits, or -30 minutes would lose it: the hours are 0. An
    // offset of -90 gives '-01:30'.
    const auto minutes = std::abs(offset.count());
    return fmt::format("{}{}{:02}:{:02}", DateTime{utc.sinceEpoch + offset}.ToText(), offset.count() < 0 ? '-' : '+',
                       minutes / 60, minutes % 60);
}

std::optional<DateTimeOffset> DateTimeOffset::Parse(std::string_view text) {
    constexpr std::size_t dateLength = 10;
    const auto instant = DateTime::Parse(text);
    // Reads the same text without its zone; the search starts behind the date, whose own dashes
    // would match. For '2024-05-01T12:00:00+02:00' the reading is 12:00 and the instant 10:00 UTC,
    // so the offset is 120 minutes.
    const auto reading = DateTime::Parse(text.substr(0, text.find_first_of("Z+-", dateLength)));
    if (!instant || !reading)
        return std::nullopt;
    const DateTime utc = instant->ToUtc();
    return DateTimeOffset{utc, std::chrono::round<std::chrono::minutes>(*reading - utc)};
}

} // namespace Rowvane

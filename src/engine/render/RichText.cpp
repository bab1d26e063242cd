/*
 * Turns UTF-8 text into styled characters in one pass from left to right. At a bracket,
 * ParseRichText offers the tag's inside to OpenTags, which keeps one stack of colours and one of
 * scales. What is not taken as a tag is decoded as a character and stamped with the tops of both
 * stacks. ParseColor and ParseScale return none for a bad value, and the tag then stays in the
 * text.
 */
#include "engine/render/RichText.h"

#include <charconv>

#include <utf8proc.h>

namespace Engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
// Counts both brackets. It bounds the search for a closing bracket that every '<' starts.
constexpr std::size_t longestTag = 32;
constexpr float largestScale = 100;

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> named[] = {
        {"black", "#000000"},  {"blue", "#0000ff"}, {"green", "#00ff00"}, {"orange", "#ff8000"},
        {"purple", "#a020f0"}, {"red", "#ff0000"},  {"white", "#ffffff"}, {"yellow", "#ffeb04"}};
    // A name is swapped for its digits, so that both spellings go through the same checks below.
    for (const auto& [name, digits] : named) {
        if (text == name)
            text = digits;
    }
    std::uint32_t bits = 0;
    // The length is tested first, as front() needs a character. Eight hex digits at most cannot
    // overflow 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#' ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// At font size 36, "40" gives 40 / 36 = 1.11, "-9" gives 1 - 0.25 = 0.75 and "150%" gives 1.5.
std::optional<float> ParseScale(std::string_view text, float fontSize) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    const bool percent = text.ends_with('%');
    // from_chars reads a minus sign but refuses a plus.
    text.remove_prefix(text.starts_with('+'));
    text.remove_suffix(percent);
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const float scale = number / (percent ? 100 : fontSize) + relative;
    // from_chars also accepts "inf" and "nan"; the two comparisons turn them away.
    const bool valid = error == std::errc() && end == text.end() && scale > 0 && scale <= largestScale;
    return valid ? std::optional(scale) : std::nullopt;
}

class OpenTags {
public:
    explicit OpenTags(float fontSize) : fontSize(fontSize) {}

    /// False when `tag`, without its brackets, is none that we know.
    /// Blanks before the closing bracket are allowed: "</size >".
    bool Apply(std::string_view tag) {
        while (tag.ends_with(' '))
            tag.remove_suffix(1);
        if (tag == "/color")
            return Close(colors);
        if (tag == "/size")
            return Close(scales);
        // Without '=', npos + 1 wraps to 0 and the value is the whole tag, which the prefix tests
        // below refuse.
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        return (tag.starts_with("color=") && Open(colors, ParseColor(value))) ||
               (tag.starts_with("size=") && Open(scales, ParseScale(value, fontSize)));
    }

    // Scales replace each other rather than multiply: 150% inside 50% is 1.5.
    StyledCharacter Style(char32_t code) const {
        return {code, scales.empty() ? 1 : scales.back(), colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    static bool Open(auto& stack, const auto& value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }
    // A closing tag with nothing open is still swallowed, not shown.
    static bool Close(auto& stack) {
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    float fontSize;
    std::vector<Color> colors;
    std::vector<float> scales;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize, bool tags) {
    std::vector<StyledCharacter> characters;
    OpenTags open(fontSize);
    while (!text.empty()) {
        if (tags && text.front() == '<') {
            const std::size_t end = text.substr(0, longestTag).find('>');
            if (end != std::string_view::npos && open.Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        utf8proc_int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &code);
        // A malformed sequence costs one byte, so decoding resumes at the next one and the loop
        // always advances.
        text.remove_prefix(length > 0 ? length : 1);
        if (code == '\t')
            code = ' ';
        if (length < 0)
            code = replacementCharacter;
        // Drops the other control characters, so "\r\n" leaves a single line end.
        if (code >= ' ' || code == '\n')
            characters.push_back(open.Style(code));
    }
    return characters;
}

} // namespace Engine

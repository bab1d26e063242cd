#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct StyledCharacter {
    char32_t code = 0;
    /// Relative to the text's font size.
    float scale = 1;
    /// None for the text's own colour.
    std::optional<Color> color;
};

/// Decodes UTF-8; a malformed byte becomes U+FFFD. With `tags` it applies `<color=#RRGGBB[AA]>`, `<color=red>`,
/// `<size=40>`, `<size=+4>`, `<size=150%>` and their closing tags, which nest. Anything else in angle brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize, bool tags = true);

} // namespace Engine

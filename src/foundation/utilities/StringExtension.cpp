/*
 * Lowers UTF-8 text one code point at a time, optionally putting a separator before capitals. Both
 * public functions share the one loop and differ only in that separator.
 */
#include "foundation/utilities/StringExtension.h"

#include <utf8proc.h>

namespace Brevant::StringExtension {
namespace {

std::string Lower(std::string_view text, std::string_view beforeCapital) {
    std::string lowered;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        // Invalid UTF-8: copy one byte and try again at the next, so the loop always advances.
        if (length <= 0) {
            lowered += text.front();
            text.remove_prefix(1);
            continue;
        }
        // Tests the output, not the input, so only a capital at the very start goes without a
        // separator.
        if (!lowered.empty() && utf8proc_category(character) == UTF8PROC_CATEGORY_LU)
            lowered += beforeCapital;
        std::array<utf8proc_uint8_t, 4> bytes{};
        lowered.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(utf8proc_tolower(character), bytes.data()));
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return lowered;
}

} // namespace

std::string ToLower(std::string_view str) {
    return Lower(str, "");
}

std::string ToSnakeCase(std::string_view str) {
    return Lower(str, "_");
}

} // namespace Brevant::StringExtension

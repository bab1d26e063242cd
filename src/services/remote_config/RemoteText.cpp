/*
 * Cleans typed text in steps that depend on the target type, then leaves the conversion itself to
 * ParseAs.
 */
#include "services/remote_config/RemoteText.h"

#include "engine/core/TypeOf.h"
#include "services/config/Util.h"

namespace Services::RemoteText {

template <class T>
std::optional<T> Parse(std::string_view text) {
    std::string word = Util::AutoTrimId(text);
    // For numbers one leading plus goes, but "+-5" keeps its plus and so cannot turn into "-5".
    if constexpr (std::is_same_v<T, bool>)
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    else if (word.starts_with('+') && !word.starts_with("+-"))
        word.erase(0, 1);
    if constexpr (std::is_floating_point_v<T>) {
        const auto wholeEnd = std::ranges::find_first_of(word, std::string_view(".eE"));
        // Commas go from the whole part alone: "1,234.5" becomes "1234.5", while "1.2,3" and ",5"
        // keep theirs.
        if (!word.starts_with(','))
            word.erase(std::remove(word.begin(), wholeEnd, ','), wholeEnd);
    }
    return ParseAs<T>(word);
}

// The template's body is visible here alone, so each supported type needs its line or its callers
// fail to link.
template std::optional<bool> Parse(std::string_view);
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

} // namespace Services::RemoteText

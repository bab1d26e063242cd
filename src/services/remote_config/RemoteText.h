#pragma once

#include <optional>
#include <string_view>

namespace Services::RemoteText {

/// Reads a value as people type it into a back end's console: white space around it, "true" and "false" in any letter
/// case, a plus sign, and commas between a fraction's digit groups. `T` is bool, int, `std::int64_t`, float or double.
template <class T>
std::optional<T> Parse(std::string_view text);

} // namespace Services::RemoteText

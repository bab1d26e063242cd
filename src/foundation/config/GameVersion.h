#pragma once

#include <string_view>

namespace Brevant::GameVersion {

constexpr std::string_view ProductName = "Quillaro";
/// The package name under which the stores know the app.
constexpr std::string_view Identifier = "org.quillaro.game";
constexpr std::string_view FullInfo = "v1.0.3 - Build: 49 - 11/30/2023 17:06:47";

} // namespace Brevant::GameVersion

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier. `Random::NewGuid` makes new ones.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// Lower case, with dashes.
    std::string ToText() const;
    /// Takes either letter case, with or without dashes and braces.
    static std::optional<Guid> Parse(std::string_view text);

    auto operator<=>(const Guid&) const = default;
};

} // namespace Engine

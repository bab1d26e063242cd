#pragma once

#include "foundation/Prelude.h"

namespace Brevant {

/// Names an asset without loading it. Content sets it to an address.
struct AssetReference {
    std::string RuntimeKey;

    /// Throws `std::invalid_argument` when the reference is not set.
    const std::string& ValidKey() const {
        if (RuntimeKey.empty())
            throw std::invalid_argument(fmt::format("{} is not valid for '{}'.", "RuntimeKey", RuntimeKey));
        return RuntimeKey;
    }

    std::string ToText() const { return RuntimeKey; }
    static std::optional<AssetReference> Parse(std::string_view text) { return AssetReference{std::string(text)}; }
};

/// Stands for every asset that lies in a folder of this name.
struct AssetLabelReference {
    std::string Label;
};

} // namespace Brevant

/*
 * Finds a make-up colour by composing its column's name and looking that up among the table's
 * members by reflection. `ColorConverter` then turns the hex text into channels from 0 to 1, and
 * can turn a colour back into text.
 */
#include "game/data/GameTables.h"

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "engine/core/Log.h"

namespace Quillaro {

Color MiscParamColorBlueprint::GetColorById(ItemType itemType, std::string_view id) const {
    // The type's text and the id are simply joined: `Lipstick` with id "3" gives "Lipstick3",
    // which must match a member's name exactly.
    const std::string column = fmt::format("{}{}", TextOf(itemType), id);
    const ObjectRef table = Reflect(*this);
    const MemberInfo* member = table.type->FindMember(column);
    if (!member)
        throw std::out_of_range(fmt::format("MiscParamColor.csv: there is no colour {}", column));
    try {
        return ColorConverter::HexToColor(ToText(member->In(table.address)));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("MiscParamColor.csv: {}: {}", column, error.what()));
    }
}

Color MiscParamColorBlueprint::GetColorOrWhite(ItemType itemType, std::string_view id) const {
    try {
        return GetColorById(itemType, id);
    } catch (const std::logic_error& error) {
        Log::Error(error.what());
        return Color{};
    }
}

Color ColorConverter::HexToColor(std::string hex) {
    boost::erase_all(hex, "0x");
    boost::erase_all(hex, "#");
    const auto channel = [&](std::size_t index) {
        // For "#FF8000", channel 1 reads "80", which is 128 / 255, or about 0.5. Text that is too
        // short gives no digits and so reaches the throw below.
        const std::string digits = hex.size() < 6 ? "" : boost::trim_copy(hex.substr(2 * index, 2));
        const char* end = digits.data() + digits.size();
        std::uint8_t byte = 0;
        if (digits.empty() || std::from_chars(digits.data(), end, byte, 16).ptr != end)
            throw std::invalid_argument("'" + hex + "' is not a colour");
        return static_cast<float>(byte) / 255;
    };
    // Exactly eight digits carry alpha; otherwise the colour is opaque.
    return {channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1};
}

std::string ColorConverter::ColorToHex(Color color) {
    // Clamping keeps each channel to two digits, and rounding turns 0.5 (127.5) into 128, or "80".
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace Quillaro

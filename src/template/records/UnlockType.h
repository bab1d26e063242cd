#pragma once

#include <cstdint>

#include "template/Prelude.h"

namespace Kandrel {

/// Flags: the routes by which a shop row unlocks its item, and the features that the player has unlocked.
enum class UnlockType : std::int32_t {
    None = 0,
    SoftCurrency = 4,
    Ads = 8,
    Progression = 16,
    Gift = 32,
    DailyReward = 64,
    LuckySpin = 128,
    All = -1,
    Default = SoftCurrency | Ads | Progression | Gift,
};
BOOST_DESCRIBE_ENUM(UnlockType, None, SoftCurrency, Ads, Progression, Gift, DailyReward, LuckySpin, All, Default)

constexpr UnlockType operator|(UnlockType a, UnlockType b) {
    return UnlockType(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr UnlockType operator&(UnlockType a, UnlockType b) {
    return UnlockType(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool Overlaps(UnlockType a, UnlockType b) {
    return (a & b) != UnlockType::None;
}

} // namespace Kandrel

#pragma once

#include "engine/core/Describe.h"

namespace Quillaro {

// Saved games hold these numbers, and the dolls' names are part of sprite addresses.

enum class ItemType {
    Hair,
    HairAccessory,
    Earring,
    Shirt,
    Jacket,
    Pant,
    Bracelet,
    Hand,
    Sock,
    Shoes,
    Item,
    EyeLiner,
    Lens,
    Eyelashes,
    Blush,
    Lipstick,
    Sticker,
    Acne,
    Cleaner,
    ShirtFull ///< A one-piece outfit, worn instead of shirt and trousers.
};
BOOST_DESCRIBE_ENUM(ItemType, Hair, HairAccessory, Earring, Shirt, Jacket, Pant, Bracelet, Hand, Sock, Shoes, Item,
                    EyeLiner, Lens, Eyelashes, Blush, Lipstick, Sticker, Acne, Cleaner, ShirtFull)

enum class DollType { MainCharacter, Boy, Girl };
BOOST_DESCRIBE_ENUM(DollType, MainCharacter, Boy, Girl)

enum class EDoll { Mavi, Lirra, Zuvette };
BOOST_DESCRIBE_ENUM(EDoll, Mavi, Lirra, Zuvette)

enum class BoyDoll { One, Two, Three };
BOOST_DESCRIBE_ENUM(BoyDoll, One, Two, Three)

enum class SwipeOrient { Left, Right };

enum class MusicStatus { None, Home, Play };

} // namespace Quillaro

#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/persistence/ILocalData.h"
#include "game/Prelude.h"
#include "game/data/GameEnums.h"

namespace Quillaro {

/// An item's name or a colour's id. None when nothing was ever chosen; empty when it was taken off.
using LookSlot = std::optional<std::string>;

struct CharacterDressUpData {
    LookSlot Hair, HairAccessory, Earring, Shirt, ShirtFull, Jacket, Pant, Bracelet, Hand, Sock, Shoes, ItemRight;

    DESCRIBE(CharacterDressUpData, (), Hair, HairAccessory, Earring, Shirt, ShirtFull, Jacket, Pant, Bracelet, Hand,
             Sock, Shoes, ItemRight)
};

struct CharacterMakeUpData {
    LookSlot EyeLiner, Lens, Eyelashes, Blush, Lipstick, Sticker;

    DESCRIBE(CharacterMakeUpData, (), EyeLiner, Lens, Eyelashes, Blush, Lipstick, Sticker)
};

/// One doll's look in one level.
struct CharacterData {
    CharacterDressUpData DressUpData;
    CharacterMakeUpData MakeUpData;

    DESCRIBE(CharacterData, (), DressUpData, MakeUpData)
};

/// Where one character stood when a level's story ended.
struct MapData {
    /// The address of its template.
    std::string Name;
    /// Local, as "x|y|z".
    std::string Position;

    DESCRIBE(MapData, (), Name, Position)
};

struct DiaryVector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    DESCRIBE(DiaryVector3, (), X, Y, Z)
};

/// The game's saved record. Levels are the player's own numbers, which go on past the end of the level table.
struct UserData final : ILocalData {
    void Init() override { IsFirstTimeOpenGame = true; }

    bool IsFirstTimeOpenGame = false;
    EDoll Doll = EDoll::Mavi;
    Quillaro::BoyDoll BoyDoll = Quillaro::BoyDoll::One;
    bool IsFirstTimeSetUpBoyDoll = true;
    DollType CurrentDollDressUp = DollType::MainCharacter;
    OrderedMap<int, OrderedMap<DollType, CharacterData>> LevelData;
    OrderedMap<int, std::vector<MapData>> DollPosition;
    bool IsInitData = false;
    /// The rows of the item table that have been seen, so that an unlocked item is never locked again.
    std::vector<std::string> ItemChecked;
    /// The items still locked behind a rewarded ad.
    std::vector<std::string> ItemAds;

    DESCRIBE(UserData, (ILocalData), IsFirstTimeOpenGame, Doll, BoyDoll, IsFirstTimeSetUpBoyDoll, CurrentDollDressUp,
             LevelData, DollPosition, IsInitData, ItemChecked, ItemAds)
};

} // namespace Quillaro

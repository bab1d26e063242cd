/*
 * Checks how ItemService files a chosen item under doll, item type and level number in the
 * player's record, and what the make-up reset removes. Items are written with SetData and read
 * back with GetData or from UserData itself.
 */
#include "game/services/ItemService.h"

#include <gtest/gtest.h>

#include "game/GameSignals.h"
#include "support/GameApp.h"

namespace Quillaro {
namespace {

TEST(ItemServiceTest, EachTypeHasItsOwnSlotAndEachLevelNumberItsOwnLook) {
    Testing::GameApp game;
    ItemService& items = game.Get<ItemService>();
    UserData& record = game.Get<UserData>();
    using enum ItemType;

    // The type Item is stored in ItemRight, as the check on the girl's record shows.
    items.SetData(DollType::MainCharacter, Item, 3, "Bouquet");
    items.SetData(DollType::MainCharacter, ShirtFull, 3, "Dungarees");
    items.SetData(DollType::Boy, Lens, 3, "2");
    items.SetData(DollType::MainCharacter, Hair, 13, "Bob");
    const CharacterData& girl = record.LevelData.at(3).at(DollType::MainCharacter);
    EXPECT_EQ(girl.DressUpData.ItemRight, "Bouquet");
    EXPECT_EQ(girl.DressUpData.ShirtFull, "Dungarees");
    // A full outfit has a slot of its own and must not fill the one for shirts.
    EXPECT_FALSE(girl.DressUpData.Shirt);
    EXPECT_EQ(record.LevelData.at(3).at(DollType::Boy).MakeUpData.Lens, "2");
    EXPECT_EQ(items.GetData(DollType::MainCharacter, Item, 3), "Bouquet");
    // Level 13 plays the same row of the table as level 3, but keeps a look of its own.
    EXPECT_FALSE(items.GetData(DollType::MainCharacter, Hair, 3));
    EXPECT_EQ(items.GetData(DollType::MainCharacter, Hair, 13), "Bob");
    // Reading for a doll that has no entry at this level gives an empty result and does not throw.
    EXPECT_FALSE(items.GetData(DollType::Girl, Hair, 13));

    // These types have no place in the record, so both writing and reading must throw instead of
    // landing in another slot.
    for (const ItemType noSlot : {Acne, Cleaner}) {
        EXPECT_THROW(items.SetData(DollType::MainCharacter, noSlot, 3, "1"), std::out_of_range);
        EXPECT_THROW(items.GetData(DollType::MainCharacter, noSlot, 3), std::out_of_range);
    }
}

TEST(ItemServiceTest, TheCleanerTakesOffTheColoursOfTheCurrentLevelOnly) {
    Testing::GameApp game;
    ItemService& items = game.Get<ItemService>();
    // The reset signal carries no level, so the selected one decides what gets cleaned.
    game.Get<KandrelLevelDataController>().SelectLevel(7);
    using enum ItemType;
    const std::vector<ItemType> layers{EyeLiner, Lens, Eyelashes, Blush, Lipstick, Sticker};
    for (const int level : {6, 7}) {
        for (const ItemType layer : layers)
            items.SetData(DollType::MainCharacter, layer, level, "4");
    }
    // Same type and level on the other doll, as a control: the reset must stay with the main
    // character.
    items.SetData(DollType::Boy, Lipstick, 7, "4");

    game.Fire(ResetItemMakeUp{});
    for (const ItemType layer : layers) {
        // Of the six layers these three are washed off. Lens, eyelashes and sticker keep their
        // value, and so does everything at level 6.
        const bool isCleaned = layer == EyeLiner || layer == Blush || layer == Lipstick;
        EXPECT_EQ(items.GetData(DollType::MainCharacter, layer, 7), isCleaned ? "" : "4") << TextOf(layer);
        EXPECT_EQ(items.GetData(DollType::MainCharacter, layer, 6), "4") << TextOf(layer);
    }
    EXPECT_EQ(items.GetData(DollType::Boy, Lipstick, 7), "4");
}

} // namespace
} // namespace Quillaro

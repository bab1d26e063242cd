/*
 * Builds the small scenes that the diary keeps of past levels and checks their sprites, places and
 * colours. Two stored parts feed a scene: where each character stood, and what the doll and the
 * boy wore. Tests write both into the user data first and only then show the scene, since it is
 * put together from what is stored at that time. Stored data that no longer fits the game's
 * content must cost only the piece concerned.
 */
#include <gmock/gmock.h>

#include "game/camera/CameraController.h"
#include "game/characters/CharacterViews.h"
#include "game/states/OpeningStates.h"
#include "support/StoryApp.h"

namespace Quillaro {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Testing::StoryApp;
using testing::UnorderedElementsAre;

TEST(MapDataSavedTest, ItShowsTheLookOfItsOwnLevelOnTheBackdropOfItsRow) {
    StoryApp game;
    UserData& user = game.Get<UserData>();
    user.Doll = EDoll::Zuvette;
    user.BoyDoll = BoyDoll::Three;
    game.StoreLook(8);
    user.LevelData[8][DollType::MainCharacter].DressUpData.Earring = "Earring_Cherries";
    // Level 8 has both a look and places, level 2 has places only, and level 3 has neither.
    // Together they show which part of a scene comes from which data.
    user.DollPosition[8] = {{"Base_Main_Character", "-3|1|0"}, {"Boy_Character", "3|0|0"}};
    // The same name twice is legal: places are a list, not a table by name, so both tarts must
    // appear.
    user.DollPosition[2] = {{"Base_Main_Character", "0|0|0"}, {"Tart", "1|0|0"}, {"Tart", "2|0|0"}};

    // With false the characters are left out, although level 8 has them stored.
    EXPECT_THAT(StoryApp::SpritesOf(*game.ShowDiorama(8, false)), ElementsAre("Seaside_Backdrop"));
    EXPECT_THAT(StoryApp::SpritesOf(*game.ShowDiorama(3)), ElementsAre("Bakery_Backdrop"));
    const Ref<SceneObject> bare = game.ShowDiorama(2);
    // No look was stored for level 2, so the chosen doll stands there undressed and without
    // make-up.
    EXPECT_THAT(StoryApp::SpritesOf(*bare),
                UnorderedElementsAre("Seaside_Backdrop", "Doll_Rim", "doll_Zuvette", "Picnic_Tart", "Picnic_Tart"));
    std::vector<Vector3> tarts;
    for (const auto& character : bare->Find("Characters")->Children()) {
        if (character->name == "Tart")
            tarts.push_back(character->localPosition);
    }
    EXPECT_THAT(tarts, UnorderedElementsAre(Vector3(1, 0, 0), Vector3(2, 0, 0))) << "each stands at its own place";

    const Ref<SceneObject> diorama = game.ShowDiorama(8);
    const auto sprites = StoryApp::SpritesOf(*diorama);
    EXPECT_THAT(sprites, IsSupersetOf({"Seaside_Backdrop", "doll_Zuvette", "Face_Lips", "Hair_ChestnutWaves_Sprite",
                                       "boy_Three", "BoyShirt_Breton_Sprite"}));
    // The earring is stored in the look and still expected to be absent. The silhouette belongs to
    // the boy's other form, bound further down.
    for (const char* absent : {"Face_Blush", "Earring_Cherries_Sprite", "Boy_Silhouette"})
        EXPECT_FALSE(sprites.contains(absent)) << absent;
    const Ref<SceneObject> girl = diorama->Find("Characters/Base_Main_Character");
    EXPECT_EQ(girl->localPosition, Vector3(-3, 1, 0));
    // Make-up is tinted by the colour table: the id in the look picks the cell, here 1 for the
    // lipstick.
    EXPECT_EQ(girl->Find("Lips")->Get<SpriteRenderer>().color,
              game.Get<MiscParamColorBlueprint>().GetColorById(ItemType::Lipstick, "1"));
    // A garment hangs under the bone of its kind, moved by the offset in its own row.
    EXPECT_EQ(girl->Find("Bones/Hair/Hair_ChestnutWaves")->localPosition,
              game.Get<ItemOffsetBlueprint>().GetDataById("Hair_ChestnutWaves").Offset);

    auto& boy = diorama->Find("Characters/Boy_Character")->Get<BoyCharacterData>();
    boy.BindData(8, true);
    game.Step(3);
    // The list of sprites keeps duplicates, as with the two tarts above, so a second shirt would
    // make it differ.
    EXPECT_EQ(StoryApp::SpritesOf(*diorama), sprites) << "binding again must not dress him twice";
    // With false his clothes must go too, leaving the silhouette alone.
    boy.BindData(8, false);
    EXPECT_THAT(StoryApp::SpritesOf(boy.Object()), ElementsAre("Boy_Silhouette"));
}

TEST(MapDataSavedTest, WhatNoLongerExistsIsSkippedWithAWarningAndTheRestShows) {
    StoryApp game;
    game.StoreLook(1);
    UserData& user = game.Get<UserData>();
    CharacterData& look = user.LevelData[1][DollType::MainCharacter];
    // Each kind of stored reference is broken once: a garment, then a make-up id.
    look.DressUpData.Hair = "Hair_Gone";
    look.MakeUpData.EyeLiner = "99";
    // Three of the four places fail: an unknown name, a sprite's name where the character is
    // called Tart, and a position that is not a vector. The doll comes last, so she shows only if
    // the failures before her do not end the loop.
    user.DollPosition[1] = {
        {"Dragon", "0|0|0"}, {"Picnic_Tart", "0|0|0"}, {"Basket", "nowhere"}, {"Base_Main_Character", "0|0|0"}};

    EXPECT_THAT(StoryApp::SpritesOf(*game.ShowDiorama(1)),
                IsSupersetOf({"Picnic_Backdrop", "doll_Mavi", "ShirtFull_DaisyDress_Sprite", "Face_Lips"}));
    // Exact counts, so that each piece skipped is reported once and nothing else is skipped.
    EXPECT_EQ(game.log.Count("Skipped the item 'Hair_Gone'"), 1);
    EXPECT_EQ(game.log.Count("Skipped make-up"), 1);
    EXPECT_EQ(game.log.Count("Skipped the character"), 3);
}

TEST(MapDataSavedTest, TheBoyInTheDiaryCannotBeTapped) {
    StoryApp game;
    game.EnterStory(1);
    // Removes the level being played, so that none of its characters can take the tap meant for
    // the diary's boy.
    game.Get<LevelManager>().DestroyCurrentLevel();
    game.Get<UserData>().DollPosition[1] = {{"Boy_Character", "0|0|0"}};
    const SceneObject& diary = game.OpenDiary(2);
    // The camera must be in place before the boy's position is turned into a point on the screen,
    // or the tap would land elsewhere and the test would prove nothing.
    game.Get<CameraController>().ResetCameraPosition();
    game.Tap(game.ToScreen(diary.GetAllInChildren<BoyCharacterData>().at(0)->Object()));
    EXPECT_TRUE(game.IsIn<GameHomeState>());
}

} // namespace
} // namespace Quillaro

/*
 * Plays levels 1 to 6 with the game's own data, from the walk to the end of the story, in a new
 * app for each level. It checks that the walking girl hands over to the story's girl without a
 * visible jump, that the lines get shown within a bounded time, and that the diary's diorama
 * repeats the last picture.
 */
#include <gmock/gmock.h>

#include "game/states/LevelStates.h"
#include "support/StoryApp.h"

namespace Quillaro {
namespace {

using testing::Contains;
using Testing::StoryApp;

class ShippedStoryTest : public testing::TestWithParam<int> {
protected:
    StoryApp game;
};

TEST_P(ShippedStoryTest, ItSaysEveryLineAndEndsInThePictureThatTheDiaryKeeps) {
    const int level = GetParam();
    game.WalkTowards(level);
    // The reference turns false once the walking girl is destroyed, which marks the start of the
    // story. Her matrix is stored while she lives, since it cannot be read afterwards.
    const Ref<SceneObject> walker = game.Get<GameData>().GirlDollObj;
    Matrix lastSeen{};
    game.WaitFor("the story", [&] {
        if (walker)
            lastSeen = walker->WorldMatrix();
        return !walker;
    });
    const Matrix takesOver = game.Level().Find("Base_Main_Character")->WorldMatrix();
    // Comparing a point 5 above and one 5 below the origin catches a difference in size or
    // rotation as well as in place.
    for (const Vector4 point : {Vector4(0, 5, 0, 1), Vector4(0, -5, 0, 1)})
        EXPECT_LT(glm::distance(lastSeen * point, takesOver * point), 0.25f);

    std::set<std::string> said;
    double told = 0;
    Owner watcher;
    // Texts are collected every 0.1 seconds because a line may have left the screen by the end.
    // The time told leaves out waits for the player and the time with the boy's doll.
    Every(watcher, 0.1, [&] {
        told += !game.IsWaiting() && !game.Get<GameData>().BoyDollObj ? 0.1 : 0;
        for (const std::string& text : StoryApp::TextsOf(game.Level()))
            said.insert(text);
    });
    game.FinishStory(2.5);
    EXPECT_GE(told, 10);
    EXPECT_LE(told, 20.5);
    const LevelRecord& row = game.Get<LevelBlueprint>().GetDataById(level);
    EXPECT_THAT(said, Contains(row.Title));
    for (const auto& [id, line] : row.SceneRecords.at(1).LevelChatRecords)
        EXPECT_THAT(said, Contains(line.Chat));

    const Ref<SceneObject> diorama = game.ShowDiorama(level);
    // A multiset counts repeated sprites, so one missing or doubled in the diorama fails the
    // comparison below.
    std::multiset<std::string> lastPicture = StoryApp::SpritesOf(*game.Level().Find("Backdrop"));
    for (const auto& [character, key] : game.Level().Get<BaseLevelController>().listCharacter) {
        SCOPED_TRACE(key);
        const Ref<SceneObject> kept = diorama->Find("Characters/" + key);
        ASSERT_TRUE(kept);
        // The unit points on both axes reveal a wrong scale, rotation or mirroring that the origin
        // alone would hide.
        for (const Vector4 point : {Vector4(1, 0, 0, 1), Vector4(0, 1, 0, 1)})
            EXPECT_LT(glm::distance(kept->LocalMatrix() * point, character->LocalMatrix() * point), 0.001f);
        lastPicture.merge(StoryApp::SpritesOf(*character));
    }
    EXPECT_EQ(StoryApp::SpritesOf(*diorama), lastPicture);
    EXPECT_THAT(lastPicture, Contains("ShirtFull_DaisyDress_Sprite"));
    // The boy's jeans belong in the pictures of levels 3 and 6, the multiples of 3 in the range.
    EXPECT_EQ(lastPicture.count("BoyPant_Jeans_Sprite"), level % 3 == 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedStoryTest, testing::Range(1, 7));

} // namespace
} // namespace Quillaro

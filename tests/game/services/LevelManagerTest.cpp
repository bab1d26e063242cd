/*
 * Checks how LevelManager turns a level number into a level file, replaces or cancels a spawn, and
 * lets go of the templates behind levels and the diary. Levels load over time, so tests either
 * await a spawn or interrupt it on purpose.
 */
#include "game/services/LevelManager.h"

#include <gtest/gtest.h>

#include "support/GameApp.h"

namespace Quillaro {
namespace {

TEST(LevelManagerTest, LevelsGoRoundTheTableAndAnEmptyTableChangesNothing) {
    LevelBlueprint levels;
    EXPECT_EQ(MapLevel(0, levels), 0);
    EXPECT_EQ(MapLevel(7, levels), 7);
    for (const int row : {1, 2, 3})
        levels.emplace(row, LevelRecord{});
    // With three rows the numbers wrap: 4 becomes 1 and 6 becomes 3. Zero steps back to the last
    // row, 3.
    for (const auto& [level, row] : {std::pair(1, 1), {3, 3}, {4, 1}, {6, 3}, {0, 3}})
        EXPECT_EQ(MapLevel(level, levels), row) << level;
}

TEST(LevelManagerTest, ASpawnReplacesTheLastOneAndCanBeCancelledWhileItLoads) {
    Testing::GameApp game({.files = {{"Level_2.yaml", "{}"}, {"Level_3.yaml", "{}"}}});
    LevelManager& manager = game.Get<LevelManager>();
    manager.SpawnLevel(3, {});
    // Called with no time in between, so the level is still loading. The short run that follows
    // would reveal a load that finished and appeared anyway.
    manager.DestroyCurrentLevel();
    game.RunFor(0.2);
    EXPECT_FALSE(manager.LevelObject);
    EXPECT_FALSE(manager.IsLevelSpawned);

    game.Await(manager.SpawnLevel(3, {}));
    const Ref<SceneObject> first = manager.LevelObject;
    // Level 8 wraps to the file Level_2 and must stand at the given position. The step lets the
    // replaced level disappear, after which its reference turns false.
    game.Await(manager.SpawnLevel(8, {1, 2, 0}));
    game.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(manager.LevelObject->name, "Level_2");
    EXPECT_EQ(manager.LevelObject->Position(), Vector3(1, 2, 0));
    EXPECT_EQ(manager.GetBackgroundKey(8), "BG_Level_2");
}

TEST(LevelManagerTest, ARemovedLevelGivesItsTemplateBackAndTheDiaryDoesWhenALevelBegins) {
    Testing::GameApp game({.files = {{"Level_2.yaml", "{}"}, {"DiaryStory.yaml", "{}"}}});
    LevelManager& manager = game.Get<LevelManager>();
    // The cache's copy, or a new one that dies at once if the cache holds none.
    const auto cached = [](const char* address) {
        return std::weak_ptr(AssetDatabase::Current().Load<ObjectTemplate>(address));
    };
    game.Await(manager.SpawnLevel(2, {}));
    // A weak pointer watches the template without keeping it alive, so the test does not disturb
    // what it measures.
    const std::weak_ptr level = cached("Level_2");
    const int givenBack = game.machine.system.memoryGivenBack;
    // Spawning the same level again keeps its template, though the old level's memory is still
    // given back once.
    game.Await(manager.SpawnLevel(2, {}));
    EXPECT_FALSE(level.expired()) << "the same level again";
    EXPECT_EQ(game.machine.system.memoryGivenBack, givenBack + 1) << "the heap's free room once the last level is gone";
    manager.DestroyCurrentLevel();
    game.Step();
    EXPECT_TRUE(level.expired());

    game.Await(manager.SpawnDiary(1));
    const std::weak_ptr diary = cached("DiaryStory");
    manager.DestroyDiaryStory();
    game.Step();
    EXPECT_FALSE(diary.expired()) << "shown again before a level";
    game.Await(manager.SpawnDiary(1));
    // Passing true drops the diary's template too, while the plain call above keeps it for the
    // next showing.
    manager.DestroyDiaryStory(true);
    game.Step();
    EXPECT_TRUE(diary.expired());
}

} // namespace
} // namespace Quillaro

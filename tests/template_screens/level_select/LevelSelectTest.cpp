/*
 * Drives the level select screen through its live view and checks what the cells show, what a
 * click on one does and where the list ends. LaunchWithLevels comes first, since it installs the
 * table and starts the app. Store and SelectLevel then shape the player's progress, and
 * OpenAndLetGlide opens the screen, so the cells bind to what was stored. Cell reads the view that
 * OpenAndLetGlide keeps, so it can't be called earlier.
 */
#include "support/StockScreenTest.h"
#include "template_screens/home/HomeScreens.h"
#include "template_screens/level_select/KandrelLevelSelectScreen.h"

namespace Kandrel {
namespace {

using enum LevelData::Status;

class LevelSelectTest : public Testing::StockScreenTest {
protected:
    // The table has to be in place before Launch. Rows run from 1 to count and leave the last four
    // columns empty.
    void LaunchWithLevels(int count) {
        std::string csv = "Level,TemplateName,Description,Rewards,AltReward\n";
        for (int level = 1; level <= count; ++level)
            csv += fmt::format("{},,,,\n", level);
        SetTable("KandrelLevel", csv);
        Launch();
    }
    // Replaces the whole record, so fields left out of a braced LevelData fall back to their
    // defaults.
    void Store(const LevelData& level) { Levels().GetLevelData(level.Level) = level; }
    void OpenAndLetGlide() {
        view = Open<KandrelLevelSelectScreenPresenter>().View;
        app->RunFor(1);
    }
    // Levels count from 1 and grid items from 0: level 37 is item 36.
    KandrelLevelItemWithStarView& Cell(int level) {
        return CellOf<KandrelLevelItemWithStarView>(view->LevelGridAdapter, level - 1);
    }

    Ref<KandrelLevelSelectScreenView> view;
};

TEST_F(LevelSelectTest, CellsShowStatusAndStars) {
    LaunchWithLevels(6);
    Store({1, Passed, 3});
    Store({2, Passed, 0});
    // Stored with two stars on purpose: a skipped level must show none of them.
    Store({3, Skipped, 2});
    Levels().SelectLevel(4);
    OpenAndLetGlide();

    const struct {
        int level;
        const char* sprite;
        bool interactable;
        int stars;
    } cases[] = {{1, "Ui_LevelPassed", true, 3},
                 {2, "Ui_LevelPassed", true, 0},
                 {3, "Ui_LevelSkipped", true, 0},
                 {4, "Ui_LevelNow", false, 0},
                 {5, "Ui_LevelLocked", false, 0}};
    for (const auto& [level, sprite, interactable, stars] : cases) {
        SCOPED_TRACE(level);
        const auto& cell = Cell(level);
        EXPECT_EQ(cell.LevelText->text, std::to_string(level));
        EXPECT_EQ(cell.BackgroundImage->sprite->address, sprite);
        EXPECT_EQ(cell.LevelButton->interactable, interactable);
        EXPECT_EQ(std::ranges::count_if(cell.StarList, [](const auto& star) { return star->IsActiveSelf(); }), stars);
        EXPECT_EQ(cell.LevelText->alignment, stars > 0 ? TextAlignment::Top : TextAlignment::Center);
    }
    // The stars are gone from the record too, not just hidden in the cell: 2 was stored and 0 is
    // read back.
    EXPECT_EQ(Levels().GetLevelData(3).StarCount, 0);

    Click(view->HomeButton);
    EXPECT_TRUE(Current<KandrelHomeSimpleScreenPresenter>());
}

TEST_F(LevelSelectTest, AClickOnAnyCellPassesTheCurrentLevelWithOneToThreeStarsAndMovesNothing) {
    LaunchWithLevels(60);
    for (int level = 1; level < 40; ++level)
        Store({level, Passed, 1});
    Levels().SelectLevel(40);
    OpenAndLetGlide();
    // Integer division accepts a last visible item from 40 to 49, so item 39, which is level 40,
    // lies within reach of the opening position.
    EXPECT_EQ(view->LevelGridAdapter->VisibleItems().back().itemIndex / 10, 4);
    view->LevelGridAdapter->ScrollTo(36);
    app->Step();
    // Taken before the clicks, so the comparison below shows that they write nothing to the
    // committed preferences.
    const std::string stored = app->machine.preferences->Committed().at("LD-KandrelUserLevelData");

    // A recycled cell has one listener, of its own level, yet every click goes to the current level.
    std::set<int> stars;
    // If the three counts are equally likely, thirty clicks miss a given one with a chance of
    // (2/3)^30, about 5 in a million.
    for (int click = 0; click < 30; ++click) {
        Click(Cell(37).LevelButton);
        stars.insert(Levels().GetLevelData(40).StarCount);
    }

    EXPECT_THAT(stars, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(Levels().GetLevelData(40).LevelStatus, Passed);
    EXPECT_EQ(Levels().CurrentLevel(), 40);
    EXPECT_EQ(Levels().GetLevelData(37).StarCount, 1);
    EXPECT_EQ(app->machine.preferences->Committed().at("LD-KandrelUserLevelData"), stored);
    // Nor is the grid drawn again until it binds anew.
    EXPECT_EQ(Cell(37).BackgroundImage->sprite, Cell(37).PassedSprite);
    EXPECT_EQ(std::ranges::count_if(Cell(40).StarList, [](const auto& star) { return star->IsActiveSelf(); }), 0);

    // Holds the star count of the last click, which the cell has to show after the screen is
    // opened again.
    const int drawn = Levels().GetLevelData(40).StarCount;
    Open<KandrelLevelSelectScreenPresenter>();
    app->RunFor(1);
    view->LevelGridAdapter->ScrollTo(36);
    app->Step();
    // Level 40 is stored as passed by now, but being the current level decides the sprite, while
    // the stars still come from the record.
    EXPECT_EQ(Cell(40).BackgroundImage->sprite, Cell(40).NowSprite);
    EXPECT_EQ(std::ranges::count_if(Cell(40).StarList, [](const auto& star) { return star->IsActiveSelf(); }), drawn);
}

TEST_F(LevelSelectTest, APlayerBeyondTheTableSeesItsEnd) {
    LaunchWithLevels(20);
    Levels().SelectLevel(75);
    OpenAndLetGlide();

    // Guards the next check: with a list too short to scroll, both positions would be 0 and the
    // comparison would prove nothing.
    EXPECT_GT(view->LevelGridAdapter->ScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(view->LevelGridAdapter->ScrollPosition(), view->LevelGridAdapter->MaxScrollPosition());
}

TEST_F(LevelSelectTest, ACorruptStatusCostsOnlyItsOwnCell) {
    LaunchWithLevels(3);
    Store({2, static_cast<LevelData::Status>(7)});
    OpenAndLetGlide();

    // Exactly one error is expected, and level 3, which comes after the damaged record, still gets
    // its text.
    EXPECT_THAT(app->log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("levelStatus")));
    EXPECT_EQ(Cell(3).LevelText->text, "3");
}

} // namespace
} // namespace Kandrel

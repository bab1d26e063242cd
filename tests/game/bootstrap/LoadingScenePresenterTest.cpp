/*
 * Starts the game twice over one data folder with two versions of the item table, and compares the
 * lists of known and of locked items. The second start has to find what the first one saved, so
 * the inner block quits and destroys its game before the outer one opens.
 */
#include <gmock/gmock.h>

#include "game/data/GameTables.h"
#include "game/data/UserData.h"
#include "support/GameApp.h"

namespace Quillaro {
namespace {

using testing::ElementsAre;

TEST(LoadingScenePresenterTest, OnlyNewRowsOfTheItemTableAreLocked) {
    const Testing::TempFolder folder;
    const auto withItems = [&](const std::string& rows) {
        return Testing::GameAppSettings{.dataFolder = folder.Path(),
                                        .files = {{"Resources/BlueprintData/ItemOffsetBlueprint.csv",
                                                   "Item,Offset,IsBuyWithAds,ScaleInBook\n" + rows}}};
    };
    {
        Testing::GameApp game(withItems("Hat,0|0|0,true,1\nBow,0|0|0,false,1\nCape,0|0|0,true,1\n"));
        UserData& record = game.Get<UserData>();
        EXPECT_THAT(record.ItemChecked, ElementsAre("Hat", "Bow", "Cape"));
        EXPECT_THAT(record.ItemAds, ElementsAre("Hat", "Cape"));
        // Stands for a watched ad: the Hat must stay unlocked in the second run, though its row
        // still says true.
        std::erase(record.ItemAds, "Hat");
        game.Quit();
    }
    Testing::GameApp game(withItems("Wand,0|0|0,true,1\nHat,0|0|0,true,1\nBow,0|0|0,true,1\nCape,0|0|0,true,1\n"));
    // Wand is the only new row, so it goes last although the table puts it first. Bow was known
    // already, so its flag changing to true locks nothing.
    EXPECT_THAT(game.Get<UserData>().ItemChecked, ElementsAre("Hat", "Bow", "Cape", "Wand"));
    EXPECT_THAT(game.Get<UserData>().ItemAds, ElementsAre("Cape", "Wand"));
}

} // namespace
} // namespace Quillaro

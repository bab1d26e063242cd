/*
 * Prepares the first level during loading, once tables and user data are there to read. It
 * preloads the art that the stored progress calls for, then records items that are new in the
 * table.
 */
#include "game/bootstrap/LoadingScenePresenter.h"

#include "engine/render/Sprite.h"
#include "game/config/GameConstants.h"
#include "game/services/LevelManager.h"

namespace Quillaro {

int LoadingScenePresenter::GetLevel(int level) const {
    // Turns the player's own level number into one that the level table covers.
    return MapLevel(level, *levels);
}

Task<> LoadingScenePresenter::OnBlueprintAndUserDataLoaded() {
    using namespace ObjectTemplateName;
    const int level = GetLevel(progress->CurrentLevel());
    PreloadAssets<Sprite>({"doll_Lirra", "doll_Mavi", "doll_Zuvette", "boy_One", "boy_Two", "boy_Three"});
    PreloadAssets<ObjectTemplate>(
        {DressUpDollView, "NoInternetPopupView", "WinScreenView", Book, BookMakeUp, MapDataSaved, DiaryStory});
    PreloadAssets<ObjectTemplate>({LevelManager::GetLevelName(level)});
    PreloadAssets<ObjectTemplate>({LevelManager::GetBackgroundName(level)});
    RegisterNewItems();
    return {};
}

void LoadingScenePresenter::RegisterNewItems() {
    for (const auto& [name, row] : *items) {
        // An item is taken in once only. If its row later becomes IsBuyWithAds, it is already in
        // ItemChecked and does not join ItemAds.
        if (std::ranges::count(userData->ItemChecked, name) > 0)
            continue;
        userData->ItemChecked.push_back(name);
        if (row.IsBuyWithAds)
            userData->ItemAds.push_back(name);
    }
}

} // namespace Quillaro

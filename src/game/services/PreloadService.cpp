/*
 * Starts cache loads for the next level and for the items in the current book, without waiting for
 * those assets to arrive.
 */
#include "game/services/PreloadService.h"

#include "game/data/BookData.h"

namespace Quillaro {

void PreloadService::PreloadNextLevel(int currentLevel) {
    // Adding one before mapping makes the last row lead to row 1.
    const int next = levelManager.GetLevel(currentLevel + 1);
    PreloadAssets({LevelManager::GetLevelName(next), LevelManager::GetBackgroundName(next)});
}

Task<> PreloadService::DressUpBook() {
    const auto file = co_await assets.LoadAssetAsync<TextAsset>(PageFileOf(levelManager.GetCurrentLevel()));
    for (const auto& [page, entries] : ReadPageFile(*file)) {
        for (const BookData& entry : entries)
            PreloadAssets({entry.Item});
    }
}

} // namespace Quillaro

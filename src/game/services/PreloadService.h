#pragma once

#include "game/config/GameConstants.h"
#include "game/services/LevelManager.h"

namespace Quillaro {

/// Warms the asset cache for what is about to be shown. What it loads stays as long as the main scene.
class PreloadService final : public Owner {
public:
    PreloadService(IGameAssets& assets, LevelManager& levelManager) : assets(assets), levelManager(levelManager) {}

    template <class T = ObjectTemplate>
    void PreloadAssets(const std::vector<std::string>& keys) {
        if (!keys.empty())
            assets.PreloadAsync<T>(SceneName::MainScene, keys);
    }
    void PreloadDressUpDoll() { PreloadAssets({ObjectTemplateName::DressUpDollView}); }
    void PreloadNextLevel(int currentLevel);
    /// Every item in the current level's book.
    Task<> DressUpBook();

private:
    IGameAssets& assets;
    LevelManager& levelManager;
};

} // namespace Quillaro

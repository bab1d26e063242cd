#include "game/diary/MapDataSaved.h"

namespace Quillaro {

void MapDataSaved::SetLevel(int level, bool) {
    Level = level;
    SpawnBg();
}

Task<> MapDataSaved::SpawnBg() {
    const auto backdrop = co_await gameAssets->LoadAssetAsync<ObjectTemplate>(levelManager->GetBackgroundKey(Level));
    container->Instantiate(backdrop, background)->localPosition = {};
}

} // namespace Quillaro

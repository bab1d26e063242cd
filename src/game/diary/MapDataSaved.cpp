/*
 * Rebuilds a level as a still scene from its background key and the places held for it in
 * `DollPosition`. `SetLevel` stores the number first, because the tasks it starts read it. The
 * backdrop and each character load on their own, so the order in which they appear is not fixed.
 */
#include "game/diary/MapDataSaved.h"

#include "engine/core/Log.h"
#include "game/characters/CharacterViews.h"
#include "game/services/VectorConvertHelper.h"

namespace Quillaro {

void MapDataSaved::SetLevel(int level, bool isShow) {
    Level = level;
    SpawnBg();
    if (isShow)
        LoadCharacter();
}

void MapDataSaved::LoadCharacter() {
    const auto stored = userData->DollPosition.find(Level);
    // A level with no stored places shows its backdrop alone.
    if (stored == userData->DollPosition.end())
        return;
    for (const MapData& character : stored->second)
        SpawnElement(character);
}

Task<> MapDataSaved::SpawnBg() {
    const auto original = co_await gameAssets->LoadAssetAsync<ObjectTemplate>(levelManager->GetBackgroundKey(Level));
    container->Instantiate(original, background)->localPosition = {};
}

// `stored` is taken by value, so the coroutine keeps its own copy while it waits for the load,
// whatever happens to the stored list.
Task<> MapDataSaved::SpawnElement(MapData stored) {
    try {
        const Vector3 position = VectorConvertHelper::ParseStringToVector3(stored.Position);
        const auto original = co_await gameAssets->LoadAssetAsync<ObjectTemplate>(stored.Name);
        const Ref<SceneObject> character = container->Instantiate(original, objCharacter);
        character->localPosition = position;
        if (auto* girl = character->TryGet<MainCharacterData>())
            girl->SetLevel(Level);
        else if (auto* boy = character->TryGet<ICharacterData>())
            boy->BindData(Level, true);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Skipped the character '{}' of level {}: {}", stored.Name, Level, error.what()));
    }
}

} // namespace Quillaro

/*
 * Maps level numbers to table rows, and builds and removes the level object and the diary. Each
 * spawn first destroys what is there, then loads a template inside its own scope, so resetting
 * that scope stops a late load from placing an object. The keys are kept beside the objects so
 * that their templates can be released later.
 */
#include "game/services/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/config/GameConstants.h"

namespace Quillaro {

int MapLevel(int level, const LevelBlueprint& levels) {
    const int count = static_cast<int>(levels.size());
    if (count == 0)
        return level;
    // With 10 rows, level 10 leaves 0 and plays row 10, while level 11 plays row 1. An empty table
    // has returned above, so this never divides by zero.
    const int row = level % count;
    return row != 0 ? row : count;
}

LevelManager::LevelManager(IGameAssets& assets, Container& container, KandrelLevelDataController& progress,
                           const LevelBlueprint& levels, GameData& gameData)
    : assets(assets), container(container), progress(progress), levels(levels), gameData(gameData) {
    for (int level = 1; const auto& [number, row] : levels) {
        if (number != level++) {
            Log::Error(
                fmt::format("LevelBlueprint.csv: level {} stands where level {} should, for the levels run from 1 "
                            "without gaps",
                            number, level - 1));
            break;
        }
    }
}

Task<> LevelManager::SpawnLevel(int level, Vector3 position) {
    IsLevelSpawned = false;
    // A row maps to itself, so the number from `SpawnCurrentLevel`, which is mapped already, is
    // not changed by mapping it again.
    const std::string key = GetLevelName(GetLevel(level));
    // The same level again keeps its template.
    if (levelKey == key)
        levelKey.clear();
    DestroyCurrentLevel();
    // Set after the old key was released and before loading, so that destroying the level in
    // mid-load also gives this template back.
    levelKey = key;
    return LoadLevel(levelSpawn, key, position);
}

Task<> LevelManager::LoadLevel(Scope&, std::string key, Vector3 position) {
    const std::shared_ptr<ObjectTemplate> level = co_await assets.LoadAssetAsync<ObjectTemplate>(key);
    // What the levels before left free lies between blocks that stay, and would count as ours until reused.
    CurrentDevice().system.GiveFreeMemoryBack();
    LevelObject = container.Instantiate(level);
    LevelObject->SetPosition(position);
    IsLevelSpawned = true;
}

void LevelManager::DestroyCurrentLevel() {
    levelSpawn.Reset();
    GameData::DestroyAnObject(LevelObject);
    Release(levelKey);
}

void LevelManager::Release(std::string& key) {
    // Emptying the key makes a second release do nothing.
    if (!key.empty())
        assets.ReleaseAsset(std::exchange(key, {}));
}

Task<> LevelManager::SpawnDiary(float scale) {
    IsDiarySpawned = false;
    DestroyDiaryStory();
    return LoadDiary(diarySpawn, scale);
}

Task<> LevelManager::LoadDiary(Scope&, float scale) {
    diaryKey = ObjectTemplateName::DiaryStory;
    gameData.DiaryStory = container.Instantiate(co_await assets.LoadAssetAsync<ObjectTemplate>(diaryKey));
    gameData.DiaryStory->localScale = Vector3(scale);
    IsDiarySpawned = true;
}

void LevelManager::DestroyDiaryStory(bool untilLevelEnds) {
    diarySpawn.Reset();
    GameData::DestroyAnObject(gameData.DiaryStory);
    // Otherwise the template stays, so that the next `SpawnDiary` can use it again.
    if (untilLevelEnds)
        Release(diaryKey);
}

} // namespace Quillaro

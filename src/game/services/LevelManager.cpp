#include "game/services/LevelManager.h"

#include "game/config/GameConstants.h"

namespace Quillaro {

int MapLevel(int level, const LevelBlueprint& levels) {
    const int count = static_cast<int>(levels.size());
    if (count == 0)
        return level;
    const int row = level % count;
    return row != 0 ? row : count;
}

Task<> LevelManager::SpawnLevel(int level, Vector3 position) {
    IsLevelSpawned = false;
    DestroyCurrentLevel();
    return LoadLevel(levelSpawn, level, position);
}

Task<> LevelManager::LoadLevel(Scope&, int level, Vector3 position) {
    LevelObject = container.Instantiate(co_await assets.LoadAssetAsync<ObjectTemplate>(GetLevelName(GetLevel(level))));
    LevelObject->SetPosition(position);
    IsLevelSpawned = true;
}

void LevelManager::DestroyCurrentLevel() {
    levelSpawn.Reset();
    GameData::DestroyAnObject(LevelObject);
}

Task<> LevelManager::SpawnDiary(float scale) {
    IsDiarySpawned = false;
    DestroyDiaryStory();
    return LoadDiary(diarySpawn, scale);
}

Task<> LevelManager::LoadDiary(Scope&, float scale) {
    gameData.DiaryStory =
        container.Instantiate(co_await assets.LoadAssetAsync<ObjectTemplate>(ObjectTemplateName::DiaryStory));
    gameData.DiaryStory->localScale = Vector3(scale);
    IsDiarySpawned = true;
}

void LevelManager::DestroyDiaryStory() {
    diarySpawn.Reset();
    GameData::DestroyAnObject(gameData.DiaryStory);
}

} // namespace Quillaro

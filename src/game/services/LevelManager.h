#pragma once

#include "engine/di/Container.h"
#include "foundation/assets/IGameAssets.h"
#include "game/data/GameData.h"
#include "game/data/GameTables.h"
#include "template/controllers/KandrelLevelDataController.h"

namespace Quillaro {

/// The row of `levels` that a player's level number plays: after the last row they start again.
int MapLevel(int level, const LevelBlueprint& levels);

/// Names a level's assets, and makes and removes the level object and the diary. The main scene that their templates
/// are loaded for lasts as long as the game runs, and what a template holds, pictures on the device included, stays
/// with it: so a level gives its template back when it is removed, and the diary when a level begins.
class LevelManager final : public Owner {
public:
    /// Logs a level table whose levels do not run from 1 without gaps, which would play one level in another's place.
    LevelManager(IGameAssets& assets, Container& container, KandrelLevelDataController& progress,
                 const LevelBlueprint& levels, GameData& gameData);

    int GetLevel(int level) const { return MapLevel(level, levels); }
    int GetCurrentLevel() const { return GetLevel(progress.CurrentLevel()); }
    /// These two take a row of the level table.
    static std::string GetLevelName(int level) { return fmt::format("Level_{}", level); }
    static std::string GetBackgroundName(int level) { return fmt::format("BG_Level_{}", level); }
    std::string GetBackgroundKey(int level) const { return GetBackgroundName(GetLevel(level)); }

    /// Destroying also cancels a spawn that is still loading.
    Task<> SpawnLevel(int level, Vector3 position);
    Task<> SpawnCurrentLevel(Vector3 position) { return SpawnLevel(GetCurrentLevel(), position); }
    void DestroyCurrentLevel();
    Task<> SpawnDiary(float scale);
    /// `untilLevelEnds` when it is not shown again before the next level's end.
    void DestroyDiaryStory(bool untilLevelEnds = false);

    Ref<SceneObject> LevelObject;
    /// False while the object is loading; they stay true when it is destroyed.
    bool IsLevelSpawned = false;
    bool IsDiarySpawned = false;

private:
    Task<> LoadLevel(Scope& spawn, std::string key, Vector3 position);
    Task<> LoadDiary(Scope& spawn, float scale);
    /// Releases the template of that key from the cache, if any.
    void Release(std::string& key);

    IGameAssets& assets;
    Container& container;
    KandrelLevelDataController& progress;
    const LevelBlueprint& levels;
    GameData& gameData;
    Scope levelSpawn;
    Scope diarySpawn;
    /// The templates that the level and the diary were made from, until they are removed.
    std::string levelKey;
    std::string diaryKey;
};

} // namespace Quillaro

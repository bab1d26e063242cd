#pragma once

#include "game/data/UserData.h"
#include "game/services/CommonService.h"
#include "game/states/GameState.h"

namespace Quillaro {

/// The first state of every launch: the choice of a doll, or straight on to the diary.
class FirstTimeOpenGameState final : public GameState {
public:
    FirstTimeOpenGameState(UserData& userData, KandrelLevelDataController& progress)
        : userData(userData), progress(progress) {}

    /// Forgets what was stored for the level that was left unfinished.
    void ResetData();

private:
    Task<> Run(Scope& visit) override;

    UserData& userData;
    KandrelLevelDataController& progress;

    DESCRIBE(FirstTimeOpenGameState, (GameState))
};

/// The chosen doll is cut out of her sheet.
class CutDollState final : public GameState {
public:
    CutDollState(PreloadService& preload, CommonService& common) : preload(preload), common(common) {}

private:
    Task<> Run(Scope& visit) override;
    void OnExit() override { GameData::DestroyAnObject(cutDollObj); }

    PreloadService& preload;
    CommonService& common;
    Ref<SceneObject> cutDollObj;

    DESCRIBE(CutDollState, (GameState))
};

/// The diary, on a launch after the first.
class GameHomeState final : public GameState {
    Task<> Run(Scope& visit) override;
    void OnExit() override { levelManager->DestroyDiaryStory(); }

    DESCRIBE(GameHomeState, (GameState))
};

} // namespace Quillaro

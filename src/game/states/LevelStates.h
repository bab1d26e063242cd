#pragma once

#include "game/services/PreloadService.h"
#include "game/services/TutorialManager.h"
#include "game/states/GameState.h"

namespace Quillaro {

class HandController;
class IPlayerInputSystem;

/// The doll says what the day will bring.
class PreDressUpDollState final : public GameState {
public:
    explicit PreDressUpDollState(PreloadService& preload) : preload(preload) {}

private:
    Task<> Run(Scope& visit) override;

    PreloadService& preload;

    DESCRIBE(PreDressUpDollState, (GameState))
};

class DressUpState final : public BookState {
public:
    DressUpState(IPlayerInputSystem& input, PreloadService& preload) : input(input), preload(preload) {}

private:
    Task<> Run(Scope& visit) override;
    void OnExit() override;

    IPlayerInputSystem& input;
    PreloadService& preload;

    DESCRIBE(DressUpState, (BookState))
};

/// The close-up of the face: first the cream, then the book of colours.
class MakeUpState final : public GameState {
public:
    MakeUpState(GameLevelData& levelData, TutorialManager& tutorial) : levelData(levelData), tutorial(tutorial) {}

private:
    Task<> Run(Scope& visit) override;
    Task<> SpawnBook(Scope& visit);
    void OnExit() override;

    GameLevelData& levelData;
    TutorialManager& tutorial;
    Subscription creamDone;
    Ref<SceneObject> objMakeUp;
    Ref<SceneObject> objBook;

    DESCRIBE(MakeUpState, (GameState))
};

/// The hand walks the doll into the level, whose own objects then tell the story.
class GamePlayState final : public GameState {
public:
    explicit GamePlayState(HandController& hand) : hand(hand) {}

    Vector3 LevelSpawnPosition() const { return config->LevelSpawnPosPlayState; }

private:
    Task<> Run(Scope& visit) override;
    void OnExit() override { PutDollAway(); }
    void PutDollAway();

    HandController& hand;

    DESCRIBE(GamePlayState, (GameState))
};

class WinGameState final : public GameState {
    Task<> Run(Scope& visit) override;

    DESCRIBE(WinGameState, (GameState))
};

/// The finished level goes into the diary. The state stays current on the home screen that follows.
class EndGameState final : public GameState {
public:
    explicit EndGameState(KandrelLevelDataController& progress) : progress(progress) {}

private:
    Task<> Run(Scope& visit) override;
    void OnExit() override;

    KandrelLevelDataController& progress;

    DESCRIBE(EndGameState, (GameState))
};

} // namespace Quillaro

/*
 * Takes the girl doll through a level: chat, dressing, make-up, play, win and the diary at the
 * end. The doll is handed from state to state in `GameData`: whichever of the first two states
 * runs first makes it, and `PutDollAway` removes it once it has walked to its place in the level.
 * Work tied to `visit` stops on leaving, while `OnExit` clears away objects that a state made.
 * Signals announce that a step is ready.
 */
#include "game/states/LevelStates.h"

#include "engine/animation/Tweens.h"
#include "game/diary/MapDataSaved.h"
#include "game/screens/DressUpScreens.h"
#include "game/screens/PlainScreens.h"
#include "game/screens/WinScreen.h"
#include "game/services/VectorConvertHelper.h"
#include "styling/dress_up/BookController.h"
#include "styling/hand/HandController.h"
#include "styling/input/PlayerInputSystem.h"

namespace Quillaro {

Task<> PreDressUpDollState::Run(Scope&) {
    camera->ResetCameraPosition();
    // A doll kept from before is used again, so the cutting screen and the load are skipped.
    if (!gameData->GirlDollObj) {
        preload.PreloadDressUpDoll();
        co_await screens->OpenScreen<CutDollScreenPresenter>();
        gameData->GirlDollObj = container->Instantiate(co_await Load(ObjectTemplateName::DressUpDollView));
    }
    if (config->IsLandscape)
        camera->SetCameraSize(config->CameraSizeCutDollState);
    else
        camera->ChangeCameraSizeWithAni(config->CameraSizeCurrentPreDressUpState, config->CameraSizeCurrentDressUpState,
                                        1);
    signalBus->Fire(StartChatPreDressUp{});
}

Task<> DressUpState::Run(Scope&) {
    camera->ResetCameraPosition();
    gameData->IsFaceCreamComplete = false;
    if (!gameData->GirlDollObj) {
        preload.PreloadDressUpDoll();
        gameData->GirlDollObj = container->Instantiate(co_await Load(ObjectTemplateName::DressUpDollView));
    }
    co_await OpenBook(visit, gameData->GirlDollObj, DollType::MainCharacter);
    FrameBook();
    input.SetActiveSystem(true);
    const auto screen = co_await screens->OpenScreen<DressUpScreenPresenter>();
    // A book that could not be read, or that offers too little to wear, must not hold the player here.
    if (!book->Get<BookController>().IsFinishable())
        screen->LightDone();
}

void DressUpState::OnExit() {
    // The slide belongs to the state and not to `visit`, which `Exit` has just reset, so the book
    // can still sink away and then be destroyed. Clearing `book` first leaves the member free for
    // the next visit.
    if (const Ref<SceneObject> leaving = std::exchange(book, nullptr))
        Tweens::MoveY(*this, leaving, -20, 1).SetEase(Ease::Linear).OnComplete([leaving] { leaving->Destroy(); });
}

Task<> MakeUpState::Run(Scope&) {
    // Subscribed before the waits below, so that a signal sent during them is not missed.
    creamDone = signalBus->Subscribe<CanStartGameSignal>(visit, [this] { SpawnBook(visit); });
    levelData.IsShowTutorialMakeUp = false;
    camera->SlideTo(1, 1);
    const Ref<SceneObject> doll = gameData->GirlDollObj;
    if (config->IsLandscape) {
        Tweens::MoveX(visit, doll, 0, 1).SetEase(Ease::Linear);
    } else {
        Tweens::MoveY(visit, doll, -2, 1).SetEase(Ease::Linear);
        Tweens::Scale(visit, doll, 1.5f, 1).SetEase(Ease::Linear);
    }
    // Not the slide's own task: the phase must go on even if something else takes the camera.
    co_await Delay(1);
    camera->ChangeCameraSizeWithAni(config->CameraSizeDressUpState, config->CameraSizeMakeUpState, 1);
    objMakeUp = container->Instantiate(co_await Load(ObjectTemplateName::MakeUp));
}

Task<> MakeUpState::SpawnBook(Scope&) {
    // One book per visit: a second signal must not make another.
    creamDone.Cancel();
    objBook = container->Instantiate(co_await Load(ObjectTemplateName::BookMakeUp));
    objBook->SetPosition({0, -2, 0});
    // Awaited, so that the signal goes out once the book has arrived.
    co_await Tweens::MoveY(visit, objBook, -0.3f, 1).SetEase(Ease::Linear);
    signalBus->Fire(DoneAnAction{ActionName::SpawnMakeUpBook});
}

void MakeUpState::OnExit() {
    camera->SlideTo(0, 1);
    for (const Ref<SceneObject>& object : {objBook, objMakeUp}) {
        // An object is null if the state was left before its load was done.
        if (!object)
            continue;
        // Out of the finger's reach for the rest of this frame.
        object->SetPosition(Vector3(200));
        object->Destroy();
    }
    tutorial.Destroy();
}

Task<> GamePlayState::Run(Scope&) {
    const Ref<SceneObject> doll = gameData->GirlDollObj;
    screens->OpenScreen<PlayScreenPresenter>();
    camera->ChangeCameraSizeWithAni(5, config->CameraSizeGamePlayState, 1);
    hand.MoveToElement(doll->Position(), true, false);
    co_await Delay(0.5);

    Tweens::Scale(visit, doll, 0.7f, 1).SetEase(Ease::Linear);
    // Awaited, so that a level that cannot be made stops the visit.
    co_await levelManager->SpawnCurrentLevel(LevelSpawnPosition());
    // Having the level object is not enough: `MainCharacterPosition` is read only after the level
    // counts as complete.
    co_await WaitUntil([this] { return gameData->IsLevelSpawnComplete; });

    constexpr float walkSeconds = 3;
    // The stored position is relative to the level, so the level's spawn point is added below:
    // "1|2|0" in a level at (0, 3, 0) leads to (1, 5, 0).
    const Vector3 place = VectorConvertHelper::ParseStringToVector3(gameData->MainCharacterPosition);
    Tweens::Move(visit, doll, place + LevelSpawnPosition(), walkSeconds).SetEase(Ease::Linear).OnUpdate([this, doll] {
        hand.Hand().SetPosition(doll->Position());
    });
    // Rocks the doll while it walks; the rocking ends when `PutDollAway` destroys the doll.
    CommonService::DOShake(doll, 5);
    // Takes as long as the walk, so the doll is put away when it has arrived.
    co_await camera->MoveCamera(config->CameraTargetMovePlayState, walkSeconds);

    PutDollAway();
    signalBus->Fire(StartTimeLineSignal{});
}

void GamePlayState::PutDollAway() {
    // Emptying the field lets the next level make a new doll, and makes a second call do nothing.
    if (const Ref<SceneObject> doll = std::exchange(gameData->GirlDollObj, nullptr)) {
        hand.ResetPositionWithAnim(false);
        doll->Destroy();
    }
}

Task<> WinGameState::Run(Scope&) {
    co_await screens->OpenScreen<WinScreenPresenter>();
}

Task<> EndGameState::Run(Scope&) {
    screens->OpenScreen<NothingScreenPresenter>();
    camera->SetCameraPosition(config->CameraPosEndGame.x, config->CameraPosEndGame.y);
    gameData->MapDataSaved = container->Instantiate(co_await Load(ObjectTemplateName::MapDataSaved));
    gameData->MapDataSaved->Get<MapDataSaved>().SetLevel(progress.CurrentLevel(), true);
    gameData->MapDataSaved->SetPosition(config->MapDataSavedPosEndGame);
    levelManager->DestroyCurrentLevel();

    // At this size a page's picture is as large as the level was.
    constexpr float diaryScale = 2.86f;
    // Awaited, so that the diary exists when `SaveDiarySignal` is fired.
    co_await levelManager->SpawnDiary(diaryScale);
    signalBus->Fire(SaveDiarySignal{});
}

void EndGameState::OnExit() {
    GameData::DestroyAnObject(gameData->MapDataSaved);
    // Keeps the diary's template, which `GoToPreOrDressUpState` gives back on the way into a
    // level.
    levelManager->DestroyDiaryStory();
}

} // namespace Quillaro

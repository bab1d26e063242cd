/*
 * Takes a launch to the doll screen or the diary, and plays the cutting-out of the doll. Each
 * state's `Run` loads or opens what it shows, and the states share `gameData`, `screens` and the
 * camera. A returning player passes through the first state at once, while the cutting state
 * leaves when its timeline signals that it is done.
 */
#include "game/states/OpeningStates.h"

#include "game/screens/ChoiceScreens.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/PlainScreens.h"

namespace Quillaro {

Task<> FirstTimeOpenGameState::Run(Scope&) {
    if (userData.IsFirstTimeOpenGame) {
        co_await screens->OpenScreen<ChooseDiaryScreenPresenter>();
    } else {
        // The leftovers go before the diary state starts, so it cannot find them.
        ResetData();
        GoTo<GameHomeState>();
    }
}

void FirstTimeOpenGameState::ResetData() {
    userData.LevelData.erase(progress.CurrentLevel());
    userData.DollPosition.erase(progress.CurrentLevel());
}

Task<> CutDollState::Run(Scope&) {
    signalBus->Subscribe<DoneCutTimelineSignal>(visit, [this] { common.GoToPreOrDressUpState(); });
    camera->SetCameraSize(config->CameraSizeCutDollState);
    preload.PreloadDressUpDoll();
    co_await screens->OpenScreen<CutDollScreenPresenter>();
    const auto doll = co_await Load(ObjectTemplateName::DressUpDollView);
    const auto cutScene = co_await Load(ObjectTemplateName::CutDollView);
    // Kept in the shared game data, so the doll outlives this state, whose `OnExit` destroys only
    // the cutting scene.
    gameData->GirlDollObj = container->Instantiate(doll);
    cutDollObj = container->Instantiate(cutScene);
}

Task<> GameHomeState::Run(Scope&) {
    camera->SetCameraSize(config->CameraSizeHomeState);
    levelManager->SpawnDiary(1);
    co_await screens->OpenScreen<HomeScreenPresenter>();
}

} // namespace Quillaro

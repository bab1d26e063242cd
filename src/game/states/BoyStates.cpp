/*
 * Runs the part of a level in which the boy is chosen, dressed and put into the story. The first
 * state either asks for a boy or goes straight on to dressing, which moves the level object aside
 * and sets up doll, book and screen. The last state puts the level and the camera in place for the
 * story before it fires `InitBoyDataSignal`.
 */
#include "game/states/BoyStates.h"

#include "game/screens/ChoiceScreens.h"
#include "game/screens/DressUpScreens.h"
#include "game/screens/PlainScreens.h"

namespace Quillaro {

Task<> FirstDressUpBoyState::Run(Scope&) {
    if (userData.IsFirstTimeSetUpBoyDoll)
        co_await screens->OpenScreen<ChooseBoyDollScreenPresenter>();
    else
        GoTo<DressUpBoyState>();
}

Task<> DressUpBoyState::Run(Scope&) {
    camera->ResetCameraPosition();
    levelManager->LevelObject->SetPosition(config->LevelObjDressUpBoy);
    gameData->BoyDollObj = container->Instantiate(co_await Load(ObjectTemplateName::DressUpBoyView));
    FrameBook();
    co_await OpenBook(visit, gameData->BoyDollObj, DollType::Boy);
    screens->OpenScreen<DressUpBoyScreenPresenter>();
}

// Also reached when the visit was cut short, so either object may not exist yet.
void DressUpBoyState::OnExit() {
    GameData::DestroyAnObject(book);
    GameData::DestroyAnObject(gameData->BoyDollObj);
}

Task<> DressUpBoyStateDone::Run(Scope&) {
    levelManager->LevelObject->SetPosition(config->LevelReturnPosDressUpBoy);
    camera->SetCameraPosition(config->CameraPosDressUpBoy.x, config->CameraPosDressUpBoy.y);
    camera->SetCameraSize(config->CameraSizeDressUpState);
    signalBus->Fire(InitBoyDataSignal{});
    co_await screens->OpenScreen<NothingScreenPresenter>();
}

} // namespace Quillaro

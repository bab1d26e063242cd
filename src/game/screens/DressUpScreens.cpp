/*
 * Runs the buttons over the dress-up: Done pays coins and leads to the make-up, Start leads on to
 * the level. Signals heard while the screen is open decide when each can be pressed, and
 * `BindData` puts the count and the buttons back for every opening. The boy's screen has only
 * Start.
 */
#include "game/screens/DressUpScreens.h"

#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"

namespace Quillaro {

void DressUpScreenPresenter::OnViewReady() {
    GameScreenPresenter::OnViewReady();
    View->BtnDone->OnClick.Subscribe(*this, &DressUpScreenPresenter::OnDone);
    View->BtnStartGame->OnClick.Subscribe(*this, [this] { GoTo<GamePlayState>(); });
}

Task<> DressUpScreenPresenter::BindData() {
    signalBus.Subscribe<EndDragSignal>(whileOpen, [this] {
        // Done lights with the second drop: after one, 1 > 1 is false; after two, 2 > 1 holds.
        // `LightDone` makes the count irrelevant.
        ++actionCount;
        View->BtnDone->interactable = IsReadyToNextState();
    });
    signalBus.Subscribe<CanStartGameSignal>(whileOpen, [this] { View->BtnStartGame->Object().SetActive(true); });
    signalBus.Subscribe<ConfigButtonStatus>(whileOpen, [this](const ConfigButtonStatus& status) {
        View->BtnStartGame->interactable = status.IsActive;
        // Switching off takes Done along. Switching on brings back Start alone, and Done waits for
        // the next drop or `LightDone`.
        if (!status.IsActive)
            View->BtnDone->interactable = false;
    });

    actionCount = 0;
    doneAtOnce = false;
    View->BtnDone->Object().SetActive(true);
    View->BtnDone->interactable = false;
    View->BtnStartGame->Object().SetActive(false);
    const auto row = levels.find(levelManager.GetCurrentLevel());
    // A level without a row gets an empty title.
    View->TxtLevelTitle->text = row != levels.end() ? row->second.Title : "";
    return {};
}

void DressUpScreenPresenter::LightDone() {
    doneAtOnce = true;
    View->BtnDone->interactable = true;
}

void DressUpScreenPresenter::OnDone() {
    common->AddCoin(GameConfig::CoinDressUp, View->CoinTransform);
    sound.PlaySound(SoundStaticValue::FillMoney);
    // Hidden once it has paid, so that it cannot be pressed for the coins again.
    View->BtnDone->Object().SetActive(false);
    GoTo<MakeUpState>();
}

void DressUpBoyScreenPresenter::OnViewReady() {
    GameScreenPresenter::OnViewReady();
    View->BtnStartGame->OnClick.Subscribe(*this, [this] { GoTo<DressUpBoyStateDone>(); });
}

} // namespace Quillaro

template const Engine::TypeInfo& Engine::TypeOf<Quillaro::DressUpScreenPresenter>();
template const Engine::TypeInfo& Engine::TypeOf<Quillaro::DressUpBoyScreenPresenter>();

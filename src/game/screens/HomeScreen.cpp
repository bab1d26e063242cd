/*
 * Turns presses on the diary's arrows and Start into signals, one request at a time.
 * `TryBeginRequest` switches the three buttons off, and `InitDiaryStoryComplete` switches them on
 * again.
 */
#include "game/screens/HomeScreen.h"

namespace Quillaro {

void HomeScreenPresenter::OnViewReady() {
    GameScreenPresenter::OnViewReady();
    const auto turnBy = [this](int spreads) {
        return [this, spreads] {
            if (TryBeginRequest())
                signalBus.Fire(UpdateDataDiaryStory{spreads});
        };
    };
    OnClickAfterAd(*View->BtnPrev, turnBy(-1));
    OnClickAfterAd(*View->BtnNext, turnBy(1));
    OnClickAfterAd(*View->BtnStart, [this] {
        if (!TryBeginRequest())
            return;
        // Cleared only by `BindData`: even if the diary's answer lights the buttons again, no
        // further request gets through.
        isStarting = true;
        signalBus.Fire(StartGameSignal{});
    });
}

Task<> HomeScreenPresenter::BindData() {
    isStarting = false;
    signalBus.Subscribe<InitDiaryStoryComplete>(whileOpen, [this] { SetButtonsEnabled(true); });
    SetButtonsEnabled(true);
    return {};
}

bool HomeScreenPresenter::TryBeginRequest() {
    // Tested here as well as on the buttons, because an action held up by an ad may run after
    // another request has begun.
    if (isStarting || !View->BtnStart->interactable)
        return false;
    SetButtonsEnabled(false);
    return true;
}

void HomeScreenPresenter::SetButtonsEnabled(bool isEnabled) {
    for (const Ref<Button>& button : {View->BtnPrev, View->BtnNext, View->BtnStart})
        button->interactable = isEnabled;
}

} // namespace Quillaro

template const Engine::TypeInfo& Engine::TypeOf<Quillaro::HomeScreenPresenter>();

#pragma once

#include "game/screens/GameScreen.h"

namespace Quillaro {

class HomeScreenView final : public GameScreenView {
public:
    Ref<Button> BtnPrev;
    Ref<Button> BtnNext;
    Ref<Button> BtnStart;

    DESCRIBE(HomeScreenView, (GameScreenView), BtnPrev, BtnNext, BtnStart)
};

/// Over the diary. Its buttons ask the diary for one thing at a time, and are off until it has answered.
class HomeScreenPresenter final : public GameScreenPresenter<HomeScreenView> {
public:
    explicit HomeScreenPresenter(SignalBus& signalBus) : GameScreenPresenter(signalBus, InterPlacement::Home) {}

    Task<> BindData() override;

private:
    void OnViewReady() override;
    /// False when the diary is still busy with the last request, or the level is already starting.
    bool TryBeginRequest();
    void SetButtonsEnabled(bool isEnabled);

    bool isStarting = false;

    DESCRIBE(HomeScreenPresenter, (GameScreenPresenter))
    ATTRIBUTES(HomeScreenPresenter, ScreenInfoAttribute("HomeScreenView"))
};

} // namespace Quillaro

// Described once, in HomeScreen.cpp, rather than in every file that opens the screen.
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::HomeScreenPresenter>();

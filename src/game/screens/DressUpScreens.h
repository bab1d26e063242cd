#pragma once

#include "engine/ui/UILabel.h"
#include "game/screens/GameScreen.h"
#include "game/services/QuillaroSoundService.h"

namespace Quillaro {

class DressUpScreenView final : public GameScreenView {
public:
    Ref<UILabel> TxtLevelTitle;
    Ref<Button> BtnDone;
    Ref<Button> BtnStartGame;
    /// Where the coins start their flight.
    Ref<RectTransform> CoinTransform;

    DESCRIBE(DressUpScreenView, (GameScreenView), TxtLevelTitle, BtnDone, BtnStartGame, CoinTransform)
};

/// Over the doll's dress-up, which Done ends, and over her make-up, which Start ends.
class DressUpScreenPresenter final : public GameScreenPresenter<DressUpScreenView> {
public:
    DressUpScreenPresenter(SignalBus& signalBus, const LevelBlueprint& levels, LevelManager& levelManager,
                           QuillaroSoundService& sound)
        : GameScreenPresenter(signalBus), levels(levels), levelManager(levelManager), sound(sound) {}

    Task<> BindData() override;
    bool IsReadyToNextState() const { return actionCount > 1 || doneAtOnce; }
    /// Done is lit from now on, with nothing dropped.
    void LightDone();

private:
    void OnViewReady() override;
    void OnDone();

    const LevelBlueprint& levels;
    LevelManager& levelManager;
    QuillaroSoundService& sound;
    /// The items dropped on the doll since the screen opened.
    int actionCount = 0;
    bool doneAtOnce = false;

    DESCRIBE(DressUpScreenPresenter, (GameScreenPresenter))
    ATTRIBUTES(DressUpScreenPresenter, ScreenInfoAttribute("DressUpScreenView"))
};

class DressUpBoyScreenView final : public GameScreenView {
public:
    Ref<Button> BtnStartGame;

    DESCRIBE(DressUpBoyScreenView, (GameScreenView), BtnStartGame)
};

class DressUpBoyScreenPresenter final : public GameScreenPresenter<DressUpBoyScreenView> {
public:
    explicit DressUpBoyScreenPresenter(SignalBus& signalBus) : GameScreenPresenter(signalBus) {}

private:
    void OnViewReady() override;

    DESCRIBE(DressUpBoyScreenPresenter, (GameScreenPresenter))
    ATTRIBUTES(DressUpBoyScreenPresenter, ScreenInfoAttribute("DressUpBoyScreenView"))
};

} // namespace Quillaro

// Described once, in DressUpScreens.cpp, rather than in every file that opens these screens.
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::DressUpScreenPresenter>();
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::DressUpBoyScreenPresenter>();

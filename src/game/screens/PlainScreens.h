#pragma once

#include "game/data/UserData.h"
#include "game/screens/GameScreen.h"

namespace Quillaro {

class CutDollScreenView final : public GameScreenView {
    DESCRIBE(CutDollScreenView, (GameScreenView))
};

/// Over the opening scene and the doll's chat. Once it has been shown, the doll is not asked for again.
class CutDollScreenPresenter final : public GameScreenPresenter<CutDollScreenView> {
public:
    CutDollScreenPresenter(SignalBus& signalBus, UserData& userData)
        : GameScreenPresenter(signalBus, InterPlacement::Home), userData(userData) {}

    Task<> BindData() override {
        userData.IsFirstTimeOpenGame = false;
        return {};
    }

private:
    UserData& userData;

    DESCRIBE(CutDollScreenPresenter, (GameScreenPresenter))
    ATTRIBUTES(CutDollScreenPresenter, ScreenInfoAttribute("CutDollScreenView"))
};

class PlayScreenView final : public GameScreenView {
    DESCRIBE(PlayScreenView, (GameScreenView))
};

/// Over the story.
class PlayScreenPresenter final : public GameScreenPresenter<PlayScreenView> {
public:
    explicit PlayScreenPresenter(SignalBus& signalBus) : GameScreenPresenter(signalBus, InterPlacement::PlayScreen) {}

    DESCRIBE(PlayScreenPresenter, (GameScreenPresenter))
    ATTRIBUTES(PlayScreenPresenter, ScreenInfoAttribute("PlayScreenView"))
};

class NothingScreenView final : public GameScreenView {
    DESCRIBE(NothingScreenView, (GameScreenView))
};

/// Over the story once the boy is dressed, and while the level is carried into the diary.
class NothingScreenPresenter final : public GameScreenPresenter<NothingScreenView> {
public:
    explicit NothingScreenPresenter(SignalBus& signalBus) : GameScreenPresenter(signalBus, InterPlacement::Home) {}

    DESCRIBE(NothingScreenPresenter, (GameScreenPresenter))
    ATTRIBUTES(NothingScreenPresenter, ScreenInfoAttribute("NothingScreenView"))
};

} // namespace Quillaro

// Described once, in PlainScreens.cpp, rather than in every file that opens these screens.
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::CutDollScreenPresenter>();
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::PlayScreenPresenter>();
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::NothingScreenPresenter>();

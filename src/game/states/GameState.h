#pragma once

#include "game/GameSignals.h"
#include "game/camera/CameraController.h"
#include "game/services/LevelManager.h"
#include "game/services/ScreenHandler.h"
#include "game/states/IState.h"

namespace Quillaro {

/// What the states have in common. Whatever a state gives to `visit` ends when the state exits, so that steps that are
/// still pending then neither run nor leave objects behind.
class GameState : public Owner, public IGameState {
public:
    void Enter() final { Guard(visit, Run(visit)); }
    void Exit() final {
        visit.Reset();
        OnExit();
    }

protected:
    /// A visit whose run fails can lead nowhere, so the game says why in the window and closes.
    virtual Task<> Run(Scope& visit) = 0;
    virtual void OnExit() {}
    Task<> Guard(Scope& visit, Task<> run);

    AssetHandle<ObjectTemplate> Load(const char* address) { return assets->LoadAssetAsync<ObjectTemplate>(address); }
    template <class State>
    void GoTo() {
        signalBus->Fire(ChangeGameStateSignal{typeid(State)});
    }

    Injected<SignalBus> signalBus;
    Injected<ScreenHandler> screens;
    Injected<CameraController> camera;
    Injected<IGameAssets> assets;
    Injected<Container> container;
    Injected<GameData> gameData;
    Injected<LevelManager> levelManager;
    Injected<IDataConfig> config;
    Scope visit;

    DESCRIBE(GameState, (IGameState), signalBus, screens, camera, assets, container, gameData, levelManager, config)
};

/// A state in which a doll is dressed from a book.
class BookState : public GameState {
protected:
    /// Lays the book out for `doll`, once its page file is read.
    Task<> OpenBook(Scope& visit, Ref<SceneObject> doll, DollType dollType);
    /// Draws the camera back until it sees both the doll and the book.
    void FrameBook();

    Ref<SceneObject> book;

    DESCRIBE(BookState, (GameState))
};

} // namespace Quillaro

#pragma once

#include "engine/di/SignalBus.h"
#include "game/data/GameData.h"
#include "game/states/GameStateController.h"
#include "screenflow/manager/IScreenManager.h"

namespace Quillaro {

/// Announces every press, and turns a press and release far enough apart into a swipe, in the phases that have
/// something to swipe.
class PlayerInput final : public Component {
public:
    static bool IsMouseButtonDown();
    static bool IsMouseButtonUp();
    static bool IsMouseButton();

    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }

private:
    void OnInjected() override { isActive = true; }
    void Update() override;
    bool IsListening() const;
    void OnPress(Vector2 position);
    void DetectSwipeDirection(Vector2 travel);

    Injected<SignalBus> signalBus;
    Injected<GameStateController> states;
    Injected<GameLevelData> gameLevelData;
    Injected<IScreenManager> screenManager;
    /// Where the press began, while it can still become a swipe.
    std::optional<Vector2> touchStartPos;
    bool isActive = false;

    DESCRIBE(PlayerInput, (Component), signalBus, states, gameLevelData, screenManager)
};

} // namespace Quillaro

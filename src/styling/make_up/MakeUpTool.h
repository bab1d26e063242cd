#pragma once

#include "game/GameSignals.h"
#include "game/data/GameData.h"
#include "game/services/QuillaroSoundService.h"
#include "styling/hand/HandController.h"
#include "styling/input/TouchInterfaces.h"

namespace Quillaro {

/// What every tool does: it is dragged with the small hand on it, wipes along a path and goes back to its place.
class MakeUpTool : public Component, public IDrag {
public:
    ItemType GetItemType() const override { return itemType; }
    void OnBeginDrag(Vector2) override;
    void OnDrag(Vector2 position) override;
    void DragFailed() override;
    void OnEnd() override { isDragged = false; }

    /// Takes where it is now as the place to go back to. The place moves with its parent.
    void SetStartPosition() { startPosition = Object().localPosition; }
    Vector3 StartPosition() const { return startPosition; }
    virtual bool CanDrag() const { return canDrag; }

protected:
    /// The player has taken hold of it; its zone is open.
    virtual void OnGrabbed() = 0;
    /// It was let go on no zone.
    virtual void OnFailed() = 0;
    /// Where the hand is, from the tool.
    virtual Vector3 HandOffset() const { return {}; }
    /// Another tool has been taken up while this one was picked, and the hand goes to that one: this one goes back to
    /// its place and lets go of the page and the buttons.
    virtual void PutAway() {}

    void OnInjected() override;
    void Awake() override { SetStartPosition(); }
    void OnDestroy() override { motion.Reset(); }

    /// A straight move at an even pace, with the hand on the tool.
    Tween Carry(Vector3 to, float seconds);
    /// There and back, twice. The tool cannot be dragged meanwhile.
    Tween Wipe(const WipePath& path);
    Tween CarryHome();
    void JumpHome();
    /// Makes the Done and Start buttons follow whether the tool is idle.
    void SetButtons(bool isActive) { signalBus->Fire(ConfigButtonStatus{isActive}); }

    ItemType itemType{};
    bool canDrag = false;
    /// Chosen by a tap and on its way up or waiting in the air, with the hand; not yet used or let go.
    bool isPicked = false;
    /// What the tool is doing by itself.
    Scope motion;
    Injected<SignalBus> signalBus;
    Injected<GameData> gameData;
    Injected<GameLevelData> gameLevelData;
    Injected<HandController> handController;
    Injected<QuillaroSoundService> soundService;
    Injected<IDataConfig> dataConfig;

private:
    Vector3 startPosition{};
    bool isDragged = false;

    DESCRIBE(MakeUpTool, (Component), itemType, signalBus, gameData, gameLevelData, handController, soundService,
             dataConfig)
};

/// Where a brush or a lipstick waits for the player, and how it is held there.
inline constexpr Vector3 toolHoverPosition{0, 1.5f, 0};
inline constexpr Vector3 toolTilt{0, 0, 15};

} // namespace Quillaro

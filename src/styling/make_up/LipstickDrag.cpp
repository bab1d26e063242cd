/*
 * Opens a lipstick on a tap, lets it be dragged, and closes it after a stroke, a miss or a change
 * of tool. Lipsticks hear each other's signals, so CurrentLipstickId tells which one is meant. The
 * shared CanClickLipstick holds off taps on all of them during an opening or a stroke.
 */
#include "styling/make_up/LipstickDrag.h"

#include "engine/animation/Tweens.h"
#include "game/config/GameConstants.h"

namespace Quillaro {

void LipstickDrag::Awake() {
    signalBus->Subscribe<MakeUpItemMoveSignal>(*this, [this](const MakeUpItemMoveSignal& drop) {
        if (!canDrag || !IsCurrent())
            return;
        motion.Reset();
        OnMove(motion, drop.Path);
    });
    signalBus->Subscribe<ResetLipstick>(*this, [this] {
        // Open sets the id before it fires this, so the lipstick being opened stays out and the
        // others close.
        if (!IsCurrent())
            Close();
    });
    signalBus->Subscribe<DoneAnAction>(*this, [this](const DoneAnAction& done) {
        if (done.Action == ActionName::SetStartLipstick)
            SetStartPosition();
    });
}

void LipstickDrag::OnDestroy() {
    MakeUpTool::OnDestroy();
    // The flag outlives the level, and Start can be pressed while a lipstick is on its way.
    gameLevelData->CanClickLipstick = true;
}

void LipstickDrag::BindData(int id, std::string_view offset, SceneObject& parent) {
    Id = id;
    son->color = colors->GetColorOrWhite(itemType, std::to_string(id));
    Place(Object(), offset, parent);
    SetStartPosition();
    SetItemStatus(true);
}

// Wipe later clears canDrag alone, so during a stroke the lipstick can be neither tapped nor
// dragged.
void LipstickDrag::SetItemStatus(bool isClick) {
    canClick = isClick;
    canDrag = !isClick;
}

void LipstickDrag::OnPointerDown(Vector2) {
    if (!gameLevelData->CanClickLipstick || !canClick)
        return;
    // The lipstick opens when the callback runs, whatever result it brings.
    ads->ShowInterstitialAd(*this, InterPlacement::MakeUp, false, [this](bool) {
        motion.Reset();
        Open(motion);
    });
}

Task<> LipstickDrag::Open(Scope&) {
    // The others close first: one that was open sends the hand away.
    gameLevelData->CurrentLipstickId = Id;
    signalBus->Fire<ResetLipstick>();
    isPicked = true;
    handController->MoveMakeUp(Object(), Object().Position());
    SetButtons(false);
    // Must follow ResetLipstick: each lipstick that closes fires MakeUpSignal{false}, which would
    // let the book turn again.
    signalBus->Fire(MakeUpSignal{true});
    gameLevelData->CanClickLipstick = false;
    soundService->PlaySound(SoundStaticValue::OpenLipstick);
    const Tween lift = Tweens::MoveLocalY(motion, nap->Object(), 3, 0.8f).SetEase(Ease::Linear);
    co_await handController->Follow(lift, Object(), HandOffset());

    // Only now can it be dragged; until the cap is off, canDrag stays false.
    SetItemStatus(false);
    nap->color.a = 0;
    Object().localRotation = toolTilt;
    SetButtons(true);
    co_await Carry(toolHoverPosition, 0.3f);
    gameLevelData->CanClickLipstick = true;
}

void LipstickDrag::OnGrabbed() {
    motion.Reset();
    // A grab during the rise ends Open before its last line, so the lock is released here too.
    gameLevelData->CanClickLipstick = true;
    SetButtons(false);
    gameLevelData->IsDragItem = true;
}

void LipstickDrag::OnFailed() {
    Close();
    SetButtons(true);
}

Task<> LipstickDrag::OnMove(Scope&, WipePath path) {
    isPicked = false;
    gameLevelData->CanClickLipstick = false;
    co_await Wipe(path);
    signalBus->Fire(MakeUpItem{itemType, std::to_string(Id)});
    SetButtons(true);
    co_await CarryHome();
    Close();
    gameLevelData->CanClickLipstick = true;
}

void LipstickDrag::PutAway() {
    gameLevelData->CanClickLipstick = true;
    // Another tool has the hand by now, so Close must not send it away.
    Close(false);
    SetButtons(true);
}

void LipstickDrag::Close(bool isHandFree) {
    isPicked = false;
    // Stops any carry before the jump home, and comes before the cap's tween, which runs in the
    // same scope.
    motion.Reset();
    JumpHome();
    nap->color.a = 1;
    soundService->PlaySound(SoundStaticValue::CloseLipstick);
    signalBus->Fire(MakeUpSignal{false});
    Tweens::MoveLocalY(motion, nap->Object(), 0, 0.5f).SetEase(Ease::Linear);
    // canClick still tells whether the lipstick was open, so this comes before
    // SetItemStatus(true). One that was closed all along leaves the hand alone.
    if (!canClick && isHandFree)
        handController->ResetMakeUp(Object());
    SetItemStatus(true);
}

} // namespace Quillaro

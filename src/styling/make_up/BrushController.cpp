/*
 * Takes a brush through dip, hover, stroke and return. A tapped swatch starts OnBrushSignal, and a
 * drop on the face starts OnMove with the path to wipe. Both run in the `motion` scope, which is
 * reset first so that two runs do not move the brush at once.
 */
#include "styling/make_up/BrushController.h"

#include "engine/core/Scheduler.h"
#include "game/config/GameConstants.h"

namespace Quillaro {

void BrushController::Awake() {
    MakeUpTool::Awake();
    signalBus->Subscribe<BrushAnimSignal>(*this, [this](const BrushAnimSignal& swatch) {
        motion.Reset();
        OnBrushSignal(motion, swatch);
    });
    signalBus->Subscribe<MakeUpItemMoveSignal>(*this, [this](const MakeUpItemMoveSignal& drop) {
        // A brush that is still dipping, already wiping or put away lets the drop pass.
        if (!canDrag)
            return;
        motion.Reset();
        OnMove(motion, drop.Path);
    });
}

Task<> BrushController::OnBrushSignal(Scope&, BrushAnimSignal swatch) {
    canDrag = false;
    isPicked = true;
    handController->MoveMakeUp(Object(), Object().Position() + HandOffset());
    co_await Delay(0.3);
    Value = swatch.Value;
    Object().localRotation = toolTilt;
    co_await Carry(swatch.Position, 0.5f);

    constexpr Vector3 jiggle{0.1f, 0.1f, 0};
    soundService->PlaySound(SoundStaticValue::ChooseMakeUp);
    Object().SetPosition(swatch.Position - jiggle);
    co_await Carry(swatch.Position + jiggle, 0.2f).SetLoops(4, LoopMode::Yoyo);
    canDrag = true;
    SetButtons(true);
    // Not awaited: the brush can already be grabbed on its way up, and OnGrabbed resets `motion`
    // to end the lift.
    Carry(toolHoverPosition, 0.3f).SetEase(Ease::OutQuad);
}

void BrushController::OnGrabbed() {
    motion.Reset();
    SetButtons(false);
    gameLevelData->IsDragItem = true;
    handController->SetAnimation(HandAnimation::IdleNamTay);
}

void BrushController::OnFailed() {
    handController->ResetMakeUp(Object());
    PutAway();
}

// Also runs when another kind of tool is taken. The hand belongs to that tool then, so only
// OnFailed sends it away.
void BrushController::PutAway() {
    isPicked = false;
    motion.Reset();
    JumpHome();
    canDrag = false;
    SetButtons(true);
    signalBus->Fire(MakeUpSignal{false});
}

Task<> BrushController::OnMove(Scope&, WipePath path) {
    // From here on, taking another tool no longer calls PutAway, which would cut the stroke short.
    isPicked = false;
    soundService->PlaySound(SoundStaticValue::MakeUp);
    co_await Wipe(path);
    signalBus->Fire(MakeUpItem{itemType, Value});
    Object().localRotation = {};
    SetButtons(true);

    co_await CarryHome();
    handController->ResetMakeUp(Object());
    // Frees the book to turn before the swipe hint is asked for.
    signalBus->Fire(MakeUpSignal{false});
    if (levels->CurrentLevel() <= GameConfig::LastHintLevel)
        signalBus->Fire(DoneAnAction{ActionName::ShowTutSwipePage});
}

} // namespace Quillaro

/*
 * Runs the cream and the cleaner, which are ready to drag without a tap. Each waits for the signal
 * of its zone, wipes along the path it brings and travels home. The cream sets
 * IsFaceCreamComplete, on which the cleaner and both zones depend.
 */
#include "styling/make_up/FaceCare.h"

namespace Quillaro {

void FaceCreamDrag::Awake() {
    MakeUpTool::Awake();
    canDrag = true;
    hand->SetActive(true);
    signalBus->Subscribe<MakeUpMinorStepCompleteSignal>(*this, [this](const MakeUpMinorStepCompleteSignal& drop) {
        if (canDrag)
            OnStartMakeUp(motion, drop.Path);
    });
}

void FaceCreamDrag::OnGrabbed() {
    hand->SetActive(false);
    handController->MoveMakeUp(Object(), Object().Position());
}

// canDrag stays true, so the cream can be tried again.
void FaceCreamDrag::OnFailed() {
    JumpHome();
    handController->ResetMakeUp(Object());
}

Task<> FaceCreamDrag::OnStartMakeUp(Scope&, WipePath path) {
    soundService->PlaySound(SoundStaticValue::FaceCream);
    // Wipe clears canDrag and nothing here sets it again, so the cream wipes once.
    co_await Wipe(path);
    gameData->IsFaceCreamComplete = true;
    co_await CarryHome();
    signalBus->Fire<CanStartGameSignal>();
    // Hides the smudges, through MakeUpBoneController.
    signalBus->Fire(StartMakeUpSignal{.IsAcne = false});
    handController->ResetMakeUp(Object());
}

void MakeUpCleanerDrag::Awake() {
    MakeUpTool::Awake();
    canDrag = true;
    signalBus->Subscribe<ResetMakeUpSignal>(*this, [this](const ResetMakeUpSignal& drop) {
        if (canDrag)
            OnResetMakeUp(motion, drop.Path);
    });
}

void MakeUpCleanerDrag::OnGrabbed() {
    handController->MoveMakeUp(Object(), Object().Position());
    gameLevelData->IsDragItem = true;
    SetButtons(false);
}

void MakeUpCleanerDrag::OnFailed() {
    JumpHome();
    handController->ResetMakeUp(Object());
    SetButtons(true);
}

Task<> MakeUpCleanerDrag::OnResetMakeUp(Scope&, WipePath path) {
    soundService->PlaySound(SoundStaticValue::Cleaner);
    co_await Wipe(path);
    co_await CarryHome();
    // Unlike the cream, the cleaner can be used again.
    canDrag = true;
    // Colour layers ignore new strokes until this arrives.
    signalBus->Fire<ResetItemMakeUp>();
    SetButtons(true);
    handController->ResetMakeUp(Object());
}

} // namespace Quillaro

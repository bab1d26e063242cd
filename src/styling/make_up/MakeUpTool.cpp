#include "styling/make_up/MakeUpTool.h"

#include "engine/animation/Tweens.h"

namespace Quillaro {

void MakeUpTool::OnInjected() {
    signalBus->Subscribe<TakeItemOnSignal>(*this, [this](const TakeItemOnSignal& held) {
        // Two tools of one kind are never picked at once, so one of another kind is not this one.
        if (held.ItemType != TextOf(itemType) && std::exchange(isPicked, false))
            PutAway();
    });
}

void MakeUpTool::OnBeginDrag(Vector2) {
    isDragged = CanDrag();
    if (!isDragged)
        return;
    signalBus->Fire(TakeItemOnSignal{TextOf(itemType)});
    OnGrabbed();
}

void MakeUpTool::OnDrag(Vector2 position) {
    // The finger that opened a lipstick may stay down and carry on with it.
    if (!isDragged)
        OnBeginDrag(position);
    if (!isDragged || !CanDrag())
        return;
    Object().SetPosition({position, 0});
    handController->Hand().SetPosition(Vector3(position, 0) + HandOffset());
}

void MakeUpTool::DragFailed() {
    if (isDragged && CanDrag())
        OnFailed();
}

Tween MakeUpTool::Carry(Vector3 to, float seconds) {
    return handController->Follow(Tweens::Move(motion, Object(), to, seconds).SetEase(Ease::Linear), Object(),
                                  HandOffset());
}

Tween MakeUpTool::Wipe(const WipePath& path) {
    canDrag = false;
    Object().SetPosition(path.at(0));
    const Tween passes =
        Tweens::MoveAlong(motion, Object(), path, 0.5f).SetEase(Ease::Linear).SetLoops(4, LoopMode::Yoyo);
    return handController->Follow(passes, Object(), HandOffset());
}

Tween MakeUpTool::CarryHome() {
    return Carry(Object().Parent()->TransformPoint(startPosition), 0.5f);
}

void MakeUpTool::JumpHome() {
    Object().localRotation = {};
    Object().localPosition = startPosition;
}

} // namespace Quillaro

/*
 * Flies the hand in to a target, closes it there, and sends it out again. Dressing uses
 * MoveToElement and ResetPositionWithAnim, which clear the holder; make-up tools use MoveMakeUp
 * and ResetMakeUp, which go by it. Both pairs share one flight, so the latest call decides where
 * the hand goes.
 */
#include "styling/hand/HandController.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Scheduler.h"
#include "game/config/GameConstants.h"

namespace Quillaro {
namespace {

constexpr Vector3 entrance{0, -20, 0};
constexpr Vector3 restingPlace{-55, -55, 0};

} // namespace

Tween HandController::Follow(const Tween& tween, Ref<SceneObject> held, Vector3 offset) {
    return tween.OnUpdate([this, held, offset] {
        // Checked at each update, because a make-up tool may take the hand while the tween still
        // runs.
        if (!holder || holder == held)
            Hand().SetPosition(held->Position() + offset);
    });
}

void HandController::ResetPosition() {
    Hand().SetPosition(restingPlace);
}

Task<> HandController::MoveToElement(Vector3 worldPosition, bool isRotate, bool isChangeCameraSize) {
    holder = {};
    if (isChangeCameraSize)
        Zoom(true);
    FlyIn(worldPosition, isRotate, 1, TIME_MOVE);
    return Settled(flight.AsTask());
}

void HandController::ResetPositionWithAnim(bool isChangeCameraSize) {
    holder = {};
    if (isChangeCameraSize)
        Zoom(false);
    FlyOut();
}

void HandController::MoveMakeUp(SceneObject& tool, Vector3 worldPosition) {
    holder = tool;
    FlyIn(worldPosition, false, 0.4f, 0.2f);
}

void HandController::ResetMakeUp(SceneObject& tool) {
    // If A takes the hand and then B does, A's release is ignored and B's sends it away.
    if (holder && holder != Ref<SceneObject>(tool))
        return;
    holder = {};
    FlyOut();
}

void HandController::SetAnimationAfterDelay(std::string_view beforeAnim, std::string afterAnim) {
    SetAnimation(beforeAnim);
    After(*this, 0.5, [this, afterAnim = std::move(afterAnim)] { SetAnimation(afterAnim); });
}

void HandController::FlyIn(Vector3 target, bool mirrored, float scale, float seconds) {
    flight.Kill();
    Hand().localRotation = {0, mirrored ? 180 : 0, 0};
    Hand().localScale = Vector3(scale);
    // Each flight starts from below, wherever the hand was.
    Hand().SetPosition(entrance);
    SetAnimation(HandAnimation::IdleXoeTay);
    flight = Tweens::Move(*this, Hand(), target, seconds).SetEase(Ease::Linear).OnComplete([this] {
        SetAnimationAfterDelay(HandAnimation::NamTay, HandAnimation::IdleNamTay);
    });
}

void HandController::FlyOut() {
    flight.Kill();
    SetAnimationAfterDelay(HandAnimation::XoeTay, HandAnimation::IdleXoeTay);
    // Leaves by the entrance first; only then does ResetPosition park it.
    flight =
        Tweens::Move(*this, Hand(), entrance, TIME_RESET).SetEase(Ease::Linear).OnComplete([this] { ResetPosition(); });
}

void HandController::Zoom(bool out) {
    const float near = dataConfig->CameraSizeDressUpState;
    // With a near size of 5, portrait zooms between 5 and 6.5, landscape between 5 and 5.5.
    const float far = near + (dataConfig->IsLandscape ? 0.5f : 1.5f);
    cameraController->ChangeCameraSizeWithAni(out ? near : far, out ? far : near, 0.5f, Ease::InOutSine);
}

} // namespace Quillaro

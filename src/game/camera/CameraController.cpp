/*
 * Moves and zooms the main camera with tweens. Zooms share `tweenSize` and vertical slides share
 * `tween`, so a new one kills its predecessor while a zoom and a slide can run together. The
 * animator also drives the framing, so slides and direct placement switch it off first.
 */
#include "game/camera/CameraController.h"

#include "engine/animation/Tweens.h"

namespace Quillaro {

void CameraController::SetCameraSize(float size) {
    // Without this, a running zoom would overwrite the new size on its next step.
    tweenSize.Kill();
    Camera().orthographicSize = size;
}

Task<> CameraController::ChangeCameraSizeWithAni(float currentSize, float endSize, float duration, Ease ease) {
    tweenSize.Kill();
    tweenSize =
        Tweens::Value(*this, currentSize, endSize, duration, [this](float size) { Camera().orthographicSize = size; });
    return tweenSize.SetEase(ease).AsTask();
}

Task<> CameraController::ChangeCameraSize(float endSize, float duration, Ease ease) {
    return ChangeCameraSizeWithAni(GetOthoSize(), endSize, duration, ease);
}

Task<> CameraController::ChangeOthoSize(float addNumber) {
    // Starts from the configured size, not the present one, so a camera at another size jumps
    // there first.
    const float size = dataConfig->CameraSizeDressUpState;
    return ChangeCameraSizeWithAni(size, size + addNumber, 0.3f);
}

void CameraController::SetCameraPosition(float x, float y) {
    tween.Kill();
    animator->SetEnabled(false);
    Camera().Object().SetPosition({x, y, depth});
}

Task<> CameraController::MoveCamera(Vector2 position, float duration) {
    // Not kept in `tween`, so a later slide does not kill it.
    return Tweens::Move(*this, Camera().Object(), {position, depth}, duration).SetEase(Ease::Linear).AsTask();
}

Task<> CameraController::AnimCamera(float currentY, float endY, float duration, Ease ease) {
    tween.Kill();
    animator->SetEnabled(false);
    tween = Tweens::Value(*this, currentY, endY, duration, [this](float y) {
        SceneObject& camera = Camera().Object();
        // Reads the position afresh on each step and replaces only y, so a change to x made
        // meanwhile survives.
        const Vector3 position = camera.Position();
        camera.SetPosition({position.x, y, position.z});
    });
    return tween.SetEase(ease).AsTask();
}

Task<> CameraController::SlideTo(float y, float duration, Ease ease) {
    return AnimCamera(Camera().Object().Position().y, y, duration, ease);
}

void CameraController::OnStartEnd(bool isActive, float offset, bool isMove) {
    animator->SetEnabled(isActive);
    if (isActive)
        OnChangeOffset(offset);
    // Independent of `isActive`: the zoom can also accompany switching the framing off.
    if (isMove)
        ChangeCameraSize(dataConfig->CameraSizeDressUpState, 0.5f, Ease::InOutSine);
}

void CameraController::OnChangeOffset(float offset) {
    animator->SetFloat("CenterOffset", offset);
}

void CameraController::ShowAnim(bool isUpperScreen) {
    // Stores the new framing and compares the old one. The flag starts false, so a first call with
    // false does nothing.
    if (std::exchange(isChangeAnimUp, isUpperScreen) == isUpperScreen)
        return;
    constexpr float normalY = -5;
    constexpr float raisedY = -3;
    // Raising slides from -5 to -3 and lowering from -3 to -5, in one second, the same time as the
    // two half-second zooms.
    AnimCamera(isUpperScreen ? normalY : raisedY, isUpperScreen ? raisedY : normalY, 1);
    ZoomInAndOut();
}

Task<> CameraController::ZoomInAndOut() {
    const float size = dataConfig->CameraSizeDressUpState;
    co_await ChangeCameraSize(size, 0.5f, Ease::OutQuad);
    co_await ChangeCameraSize(size + 1.5f, 0.5f, Ease::OutQuad);
}

} // namespace Quillaro

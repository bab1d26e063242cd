#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "game/config/DataConfig.h"

namespace Quillaro {

/// Frames the game: the main camera's zoom, and its place in the plane.
///
/// A task ends when the camera has arrived. A zoom replaces the running zoom and a slide the running slide, whose
/// task is then cancelled; so does setting the size or the position at once. Moves run side by side.
class CameraController final : public Component {
public:
    static constexpr float depth = -40;

    Engine::Camera& Camera() const { return *Engine::Camera::Main(); }
    float GetOthoSize() const { return Camera().orthographicSize; }

    void SetCameraSize(float size);
    Task<> SetCameraSize(float currentSize, float endSize, float duration, Ease ease = Ease::Linear) {
        return ChangeCameraSizeWithAni(currentSize, endSize, duration, ease);
    }
    Task<> ChangeCameraSizeWithAni(float currentSize, float endSize, float duration, Ease ease = Ease::Linear);
    void ChangeCameraSize(float size) { SetCameraSize(size); }
    /// From the present size.
    Task<> ChangeCameraSize(float endSize, float duration, Ease ease = Ease::Linear);
    /// From the dress-up size to that much more.
    Task<> ChangeOthoSize(float addNumber);

    void ResetCameraPosition() { SetCameraPosition(0, 0); }
    void SetCameraPosition(float x, float y);
    Task<> MoveCamera(Vector2 position, float duration);
    /// A vertical slide, which takes the camera over from the drag framing.
    Task<> AnimCamera(float currentY, float endY, float duration, Ease ease = Ease::Linear);
    /// A slide from the present height.
    Task<> SlideTo(float y, float duration, Ease ease = Ease::Linear);

    /// Switches the drag framing, in which the camera leans from the book (offset 0) towards the doll (offset 1).
    void OnStartEnd(bool isActive, float offset, bool isMove = false);
    void OnChangeOffset(float offset);
    /// The raised or the normal framing.
    void ShowAnim(bool isUpperScreen);

    Ref<Animator> animator;

private:
    void OnInjected() override { animator->SetEnabled(false); }
    Task<> ZoomInAndOut();

    Injected<IDataConfig> dataConfig;
    Tween tweenSize;
    Tween tween;
    bool isChangeAnimUp = false;

    DESCRIBE(CameraController, (Component), animator, dataConfig)
};

} // namespace Quillaro

#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "game/camera/CameraController.h"
#include "game/config/DataConfig.h"

namespace Quillaro {

/// The player's own hand: it flies in from below, grips, and flies out again. Whoever carries something places it.
class HandController final : public Component {
public:
    static constexpr float TIME_MOVE = 0.8f;
    static constexpr float TIME_RESET = 0.8f;

    SceneObject& Hand() const { return Object(); }
    /// Keeps the hand at `held` + `offset` for as long as `tween` runs, unless another tool has taken the hand.
    Tween Follow(const Tween& tween, Ref<SceneObject> held, Vector3 offset = {});

    /// Puts it out of sight at once.
    void ResetPosition();

    /// Flies in at full size, mirrored with `isRotate`. Done when the flight is over.
    Task<> MoveToElement(Vector3 worldPosition, bool isRotate = false, bool isChangeCameraSize = false);
    void ResetPositionWithAnim(bool isChangeCameraSize = false);

    /// The quick, small flights for the make-up tools. The hand goes to the last tool that took it, and leaves only
    /// when that one lets it go.
    void MoveMakeUp(SceneObject& tool, Vector3 worldPosition);
    void ResetMakeUp(SceneObject& tool);

    void SetAnimation(std::string_view name) { hand->SetAnimation(name); }
    void SetAnimationAfterDelay(std::string_view beforeAnim, std::string afterAnim);

private:
    void OnInjected() override { ResetPosition(); }
    void FlyIn(Vector3 target, bool mirrored, float scale, float seconds);
    void FlyOut();
    void Zoom(bool out);

    Ref<Skeleton> hand;
    Injected<CameraController> cameraController;
    Injected<IDataConfig> dataConfig;
    /// A new flight replaces the last, so that a late fly-out cannot snatch the hand from its next task.
    Tween flight;
    /// The make-up tool that has the hand.
    Ref<SceneObject> holder;

    DESCRIBE(HandController, (Component), hand, cameraController, dataConfig)
};

} // namespace Quillaro

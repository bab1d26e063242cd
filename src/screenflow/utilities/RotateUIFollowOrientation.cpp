/*
 * Turns the listed objects to the angle that belongs to the current device orientation. It
 * subscribes to the detector's state on start, and each new state begins a half-second turn.
 */
#include "screenflow/utilities/RotateUIFollowOrientation.h"

#include "engine/animation/Tweens.h"

namespace Brevant {
namespace {

float AngleFor(DeviceOrientation orientation) {
    switch (orientation) {
    case DeviceOrientation::PortraitUpsideDown:
        return 180;
    case DeviceOrientation::LandscapeLeft:
        return -90;
    case DeviceOrientation::LandscapeRight:
        return 90;
    default:
        return 0;
    }
}

} // namespace

void RotateUIFollowOrientation::Start() {
    detectRotateOrientation->state.Subscribe(*this, &RotateUIFollowOrientation::TurnTo);
}

void RotateUIFollowOrientation::TurnTo(DeviceOrientation orientation) {
    // Ends the turns still running, so that two do not drive the same object; the new ones replace
    // just the angle about z and keep x and y.
    turning.Reset();
    for (const Ref<SceneObject>& object : listObjects) {
        if (object)
            Tweens::RotateLocal(turning, object, {Vector2(object->localRotation), AngleFor(orientation)}, 0.5f);
    }
}

} // namespace Brevant

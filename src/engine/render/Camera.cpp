/*
 * Chooses the camera that the world is seen through and maps between screen pixels and the world,
 * afresh from the object's pose at each call.
 */
#include "engine/render/Camera.h"

#include "engine/core/PerApp.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

} // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera>& main = PerApp<MainCamera>().camera;
    if (main && main->IsRunning())
        return main;
    main = nullptr;
    for (const Ref<Camera>& camera : World::Current().FindAll<Camera>(true)) {
        if (camera->IsRunning())
            return main = camera;
        // The first enabled camera stands in until one runs; as it isn't running itself, the next
        // call searches again.
        if (!main && camera->IsEnabled() && camera->Object().IsActiveSelf())
            main = camera;
    }
    return main;
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    return {ScreenToWorld()(screen), Object().Position().z};
}

Affine Camera::WorldToScreen() const {
    return ScreenToWorld().Inverse().value_or(Affine());
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

Affine Camera::ScreenToWorld() const {
    // With a size of 5, a `minAspect` of 1.5 and an aspect of 0.75, this is 10, so half the width
    // stays 7.5.
    const float halfHeight = orthographicSize * std::max(1.0f, minAspect / Aspect());
    const Vector2 right = Vector2(Object().Rotation() * Vector3(1, 0, 0)) * (2 * halfHeight / ScreenSize().y);
    return Affine{right, {-right.y, right.x}, Object().Position()} * Affine{.origin = ScreenSize() * -0.5f};
}

} // namespace Engine

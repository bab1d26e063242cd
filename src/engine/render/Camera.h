#pragma once

#include "engine/render/Affine.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Looks along z without perspective. Screen positions are pixels from the bottom left corner.
class Camera final : public Component {
public:
    /// The camera that the world is drawn with; while a scene is still being set up, the one that it will be drawn
    /// with. Empty when there is none.
    static Ref<Camera> Main();

    /// The point lies in the camera's own plane.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector2 world) const { return WorldToScreen()(world); }
    Affine WorldToScreen() const;
    /// Width over height.
    float Aspect() const;

    /// Half the height of what it sees, in world units.
    float orthographicSize = 5;
    /// On a narrower screen it sees as far across as it would at this aspect, and so further up and down.
    float minAspect = 0;
    Color backgroundColor{1, 1, 1};

    DESCRIBE(Camera, (Component), orthographicSize, minAspect, backgroundColor)

private:
    Affine ScreenToWorld() const;
};

} // namespace Engine

/*
 * Supplies weighted random choice, random points in boxes and rectangles, and conversions of
 * positions and angles for UI and display.
 */
#include "template/utilities/KandrelExtension.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kandrel::KandrelExtension {

std::size_t RandomIndexWithWeight(std::span<const float> weights, std::size_t defaultIndex) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    float roll = Random::Current().Range(0.f, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // With weights 1 and 3, a roll of 2.5 fails against 1, drops to 1.5 and picks index 1. The
        // strict comparison keeps a zero weight from being chosen.
        if (roll < weights[i])
            return i;
        roll -= weights[i];
    }
    return defaultIndex;
}

Vector3 RandomPointInBounds(const Bounds& bounds) {
    Vector3 point = bounds.center;
    for (int axis = 0; axis < Vector3::length(); ++axis)
        point[axis] += Random::Current().Range(-bounds.extents[axis], bounds.extents[axis]);
    return point;
}

Vector2 GetRandomPointInRectTransform(const RectTransform& rect) {
    const Rect area = rect.LocalRect();
    return Random2DPointInBounds({{area.Center(), 0}, {area.Size() / 2.f, 0}});
}

Vector3 GetUIPositionFromWorldPosition(const SceneObject& rootUIShow, Vector3 worldPosition) {
    // A main camera must exist, as the result is used unchecked. The point goes from world to
    // screen, then to the canvas and into local coordinates, where depth is dropped.
    const Vector2 screen = Camera::Main()->WorldToScreenPoint(worldPosition);
    return {Vector2(rootUIShow.InverseTransformPoint(Canvas::RootOf(rootUIShow).ScreenToWorld(screen))), 0};
}

Vector3 GetRealRotationFromInSpector(const SceneObject& object) {
    const Vector3 euler = glm::mod(EulerFromRotation(object.Rotation()), 360.f);
    const auto withSign = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    const bool upright = (object.Rotation() * Vector3(0, 1, 0)).y >= 0;
    float x = euler.x;
    // The up direction tells apart pitches that share an Euler x: 350 becomes -10 when upright,
    // while 80 becomes 100 when upside down.
    if (upright && x >= 270)
        x -= 360;
    else if (!upright && (x >= 270 || x <= 90))
        x = 180 - x;
    return {x, withSign(euler.y), withSign(euler.z)};
}

} // namespace Kandrel::KandrelExtension

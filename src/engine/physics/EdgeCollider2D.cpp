/*
 * Tests a ray against each segment between neighbouring points and keeps the nearest hit. Fewer
 * than two points make no segment and are never hit.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace Engine {

Rect EdgeCollider2D::LocalBounds() const {
    Rect bounds = points.empty() ? Rect() : Rect{points.front(), points.front()};
    for (const Vector2 point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return {bounds.min + offset, bounds.max + offset};
}

std::optional<float> EdgeCollider2D::CastLocally(Vector2 origin, Vector2 direction) const {
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    std::optional<float> nearest;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 edge = points[i] - points[i - 1];
        const float slant = cross(direction, edge);
        // Zero for a ray parallel to the segment, a segment of no length or a zero direction;
        // dividing by it would be meaningless.
        if (slant == 0)
            continue;
        const Vector2 toStart = points[i - 1] + offset - origin;
        // From (0,0) along (1,0) to the segment (2,-1) to (2,1), `slant` is 2, `alongRay` 4 / 2 =
        // 2 and `alongEdge` 1 / 2 = 0.5, so it is hit at time 2.
        const float alongRay = cross(toStart, edge) / slant;
        const float alongEdge = cross(toStart, direction) / slant;
        if (alongRay >= 0 && alongEdge >= 0 && alongEdge <= 1)
            nearest = std::min(alongRay, nearest.value_or(alongRay));
    }
    return nearest;
}

} // namespace Engine

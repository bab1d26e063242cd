#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A line through `points`. It has no inside, so only rays hit it.
class EdgeCollider2D final : public Collider2D {
public:
    std::vector<Vector2> points;

    DESCRIBE(EdgeCollider2D, (Collider2D), points)

private:
    Rect LocalBounds() const override;
    std::optional<float> CastLocally(Vector2 origin, Vector2 direction) const override;
};

} // namespace Engine

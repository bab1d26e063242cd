#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// A mapping of the plane: where the two unit steps and the origin go.
struct Affine {
    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 origin{0, 0};

    /// What `matrix` does to the plane z = 0, seen along z. A turn about y thus narrows and then mirrors.
    static Affine Flatten(const Matrix& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

    Vector2 Direction(Vector2 step) const { return x * step.x + y * step.y; }
    Vector2 operator()(Vector2 point) const { return origin + Direction(point); }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vector2 centre = (*this)(rect.Center());
        const Vector2 reach = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
        return {centre - reach, centre + reach};
    }

    /// None when the plane is squashed to a line or a point.
    std::optional<Affine> Inverse() const {
        const float determinant = x.x * y.y - y.x * x.y;
        if (!(glm::abs(determinant) > 1e-12f))
            return std::nullopt;
        Affine inverse{Vector2(y.y, -x.y) / determinant, Vector2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace Engine

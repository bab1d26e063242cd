#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix = glm::mat4;
using Quaternion = glm::quat;

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle, y up.
struct Rect {
    Vector2 min{};
    Vector2 max{};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Euler angles are degrees, applied about z, then x, then y.
Quaternion RotationFromEuler(Vector3 degrees);
Vector3 EulerFromRotation(Quaternion rotation);

} // namespace Engine

/*
 * Builds each kind of change as a starter for the current `TweenRunner`: a function that takes the
 * start value when the runner calls it and returns an applier, which writes the value for a given
 * progress. Changes to scene objects reach the runner through `Drive`, or through `Field` where a
 * member can be written directly. Both pass on the object's lifetime, and the appliers rely on it,
 * since they hold a bare reference or pointer into the object. `Value` has no such object and uses
 * the owner's lifetime instead.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Engine::Tweens {
namespace {

/// `start` takes the object and gives the applier.
Tween Drive(const Owner& owner, const Ref<SceneObject>& object, float seconds, auto start) {
    // The copied `Ref` is dereferenced only when the runner calls the starter, which it does only
    // while the object lives.
    return TweenRunner::Current().Add(owner, object.GetLifetime(), seconds, [=] { return start(*object); });
}

Tween LocalAxis(const Owner& owner, Ref<SceneObject> object, Vector3 SceneObject::* vector, int axis, float to,
                float seconds) {
    // The accessor refers to a single component, so tweens on the other axes of the same vector
    // can run at the same time.
    return Field(owner, std::move(object), [=](SceneObject& o) -> float& { return (o.*vector)[axis]; }, to, seconds);
}

Tween WorldAxis(const Owner& owner, const Ref<SceneObject>& object, int axis, float to, float seconds) {
    return Drive(owner, object, seconds, [=](SceneObject& o) {
        return [&o, axis, from = o.Position()[axis], to](float progress) {
            // Read afresh on each step, so that only this axis is overwritten and `MoveX` and
            // `MoveY` can run together.
            Vector3 position = o.Position();
            position[axis] = Mix(from, to, progress);
            o.SetPosition(position);
        };
    });
}

float LengthOf(std::span<const Vector3> line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += glm::distance(line[i - 1], line[i]);
    return length;
}

// Uses up `distance` segment by segment. On a line through 0, 3 and 7, a distance of 5 passes the
// first segment, leaving 2 of the next one's 4, which gives 5. `line` must hold at least one
// point.
Vector3 PointAlong(std::span<const Vector3> line, float distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float length = glm::distance(line[i - 1], line[i]);
        // Repeated points make a segment of length 0, which must be skipped before the division.
        if (length > 0 && distance < length)
            return Mix(line[i - 1], line[i], distance / length);
        distance -= length;
    }
    return line.back();
}

} // namespace

Color Mix(Color from, Color to, float progress) {
    return {Mix(from.r, to.r, progress), Mix(from.g, to.g, progress), Mix(from.b, to.b, progress),
            Mix(from.a, to.a, progress)};
}

Tween Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenRunner::Current().Add(owner, owner.GetLifetime(), seconds,
                                      [=] { return [=](float progress) { set(Mix(from, to, progress)); }; });
}

Tween Count(const Owner& owner, std::int64_t from, std::int64_t to, float seconds,
            std::function<void(std::int64_t)> set) {
    // Each end is converted before subtracting, as the difference of two 64-bit integers could
    // overflow.
    const double span = static_cast<double>(to) - static_cast<double>(from);
    // The tween itself runs from 0 to 1, and the result is rounded to the nearest whole number:
    // from 100 to 110, a progress of 0.26 gives 100 + 3.
    return Value(owner, 0, 1, seconds, [=](float progress) { set(from + std::llround(span * progress)); });
}

Tween Move(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds) {
    return Drive(owner, object, seconds, [to](SceneObject& o) {
        return [&o, from = o.Position(), to](float progress) { o.SetPosition(Mix(from, to, progress)); };
    });
}

Tween MoveX(const Owner& owner, Ref<SceneObject> object, float to, float seconds) {
    return WorldAxis(owner, object, 0, to, seconds);
}

Tween MoveY(const Owner& owner, Ref<SceneObject> object, float to, float seconds) {
    return WorldAxis(owner, object, 1, to, seconds);
}

Tween MoveAlong(const Owner& owner, Ref<SceneObject> object, std::vector<Vector3> points, float seconds) {
    return Drive(owner, object, seconds, [points = std::move(points)](SceneObject& o) {
        // The captured points are const here, so the start position goes into a copy. It also
        // keeps the line from being empty when no points are given.
        std::vector<Vector3> line = points;
        line.insert(line.begin(), o.Position());
        return [&o, line, length = LengthOf(line)](float progress) {
            // From 1 on, the last point is used as it is, so that rounding in the summed lengths
            // can't leave the object short of it.
            o.SetPosition(progress < 1 ? PointAlong(line, length * progress) : line.back());
        };
    });
}

Tween MoveLocal(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds) {
    return Field(owner, std::move(object), &SceneObject::localPosition, to, seconds);
}

Tween MoveLocalX(const Owner& owner, Ref<SceneObject> object, float to, float seconds) {
    return LocalAxis(owner, std::move(object), &SceneObject::localPosition, 0, to, seconds);
}

Tween MoveLocalY(const Owner& owner, Ref<SceneObject> object, float to, float seconds) {
    return LocalAxis(owner, std::move(object), &SceneObject::localPosition, 1, to, seconds);
}

Tween Punch(const Owner& owner, Ref<SceneObject> object, Vector3 offset, float seconds, int vibrato, float elasticity) {
    // Rounded down, but at least 2: a vibrato of 10 over 0.5 seconds gives 5 swings, over 0.1
    // seconds 2.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    // Where a swing ends, as a share of the offset: less each time, and every second one on the other side.
    const auto reach = [swings, elasticity](int swing) {
        // Swing -1 stands for the rest before the first one, and the last swing ends at rest. With
        // 5 swings and an elasticity of 1 the ends are 1, -0.8, 0.6, -0.4 and 0.
        if (swing < 0 || swing >= swings - 1)
            return 0.f;
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };
    const auto start = [=](SceneObject& o) {
        return [=, &o, rest = o.localPosition](float progress) {
            const float at = progress * static_cast<float>(swings);
            // At progress 1 this equals `swings`, one past the last; both ends are then 0, so the
            // object lands exactly on `rest`.
            const int swing = static_cast<int>(at);
            const float within = Eased(Ease::OutQuad, at - static_cast<float>(swing));
            o.localPosition = rest + offset * Mix(reach(swing - 1), reach(swing), within);
        };
    };
    // Each swing is eased by itself above; the default ease on top would make the swings uneven in
    // length.
    return Drive(owner, object, seconds, start).SetEase(Ease::Linear);
}

Tween Rotate(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds) {
    return Drive(owner, object, seconds, [end = RotationFromEuler(to)](SceneObject& o) {
        // Blends quaternions, for which `glm::slerp` takes the shorter arc.
        return [&o, from = o.Rotation(), end](float progress) { o.SetRotation(glm::slerp(from, end, progress)); };
    });
}

Tween RotateLocal(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds) {
    return Drive(owner, object, seconds, [to](SceneObject& o) {
        Vector3 from;
        // Shifts the start by full turns to within 180 degrees of the end. From 350 to 10, the
        // remainder of 340 is -20, so the blend runs from -10 to 10 rather than back through 340
        // degrees.
        for (int axis = 0; axis < 3; ++axis)
            from[axis] = to[axis] + std::remainder(o.localRotation[axis] - to[axis], 360.f);
        return [&o, from, to](float progress) { o.localRotation = Mix(from, to, progress); };
    });
}

Tween Spin(const Owner& owner, Ref<SceneObject> object, Vector3 degrees, float seconds) {
    return Drive(owner, object, seconds, [degrees](SceneObject& o) {
        // The angles aren't wrapped, so 720 degrees makes two whole turns.
        return [&o, from = o.localRotation, degrees](float progress) { o.localRotation = from + degrees * progress; };
    });
}

Tween Scale(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds) {
    return Field(owner, std::move(object), &SceneObject::localScale, to, seconds);
}

Tween Scale(const Owner& owner, Ref<SceneObject> object, float to, float seconds) {
    return Scale(owner, std::move(object), Vector3(to), seconds);
}

Tween ScaleX(const Owner& owner, Ref<SceneObject> object, float to, float seconds) {
    return LocalAxis(owner, std::move(object), &SceneObject::localScale, 0, to, seconds);
}

Tween ScaleY(const Owner& owner, Ref<SceneObject> object, float to, float seconds) {
    return LocalAxis(owner, std::move(object), &SceneObject::localScale, 1, to, seconds);
}

Tween Together(const Owner& owner, std::vector<Tween> members) {
    return TweenRunner::Current().AddGroup(owner, std::move(members));
}

void KillAll(const Owner& target) {
    TweenRunner::Current().KillAll(target);
}

} // namespace Engine::Tweens

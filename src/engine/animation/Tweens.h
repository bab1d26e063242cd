#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

/// Starts tweens: `Tweens::Move(*this, hand, target, 0.8f).SetEase(Ease::Linear).OnComplete([this] { Grab(); })`.
/// For one after another, await them in a coroutine.
namespace Engine::Tweens {

inline float Mix(float from, float to, float progress) {
    return from * (1 - progress) + to * progress;
}
template <int length>
glm::vec<length, float> Mix(glm::vec<length, float> from, glm::vec<length, float> to, float progress) {
    return from * (1 - progress) + to * progress;
}
Color Mix(Color from, Color to, float progress);

/// Hands `set` every value on the way.
Tween Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> set);
/// The same in whole numbers.
Tween Count(const Owner& owner, std::int64_t from, std::int64_t to, float seconds,
            std::function<void(std::int64_t)> set);

/// Any float, vector or colour of `target`: `Field(*this, group, &CanvasGroup::alpha, 0, 0.3f)`. In place of the
/// member, `field` may be a function from the target to a reference into it.
template <class Target, class Access, class Type = std::remove_reference_t<std::invoke_result_t<Access&, Target&>>>
Tween Field(const Owner& owner, Ref<Target> target, Access field, std::type_identity_t<Type> to, float seconds) {
    return TweenRunner::Current().Add(owner, target.GetLifetime(), seconds, [=] {
        Type* value = &std::invoke(field, *target);
        return [value, from = *value, to](float progress) { *value = Mix(from, to, progress); };
    });
}

/// For anything with a `color`.
template <class Target>
Tween Tint(const Owner& owner, Ref<Target> target, Color to, float seconds) {
    return Field(owner, target, &Target::color, to, seconds);
}
template <class Target>
Tween Fade(const Owner& owner, Ref<Target> target, float alpha, float seconds) {
    return Field(owner, target, [](Target& shown) -> float& { return shown.color.a; }, alpha, seconds);
}

// In world space; a single axis leaves the others free.
Tween Move(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds);
Tween MoveX(const Owner& owner, Ref<SceneObject> object, float to, float seconds);
Tween MoveY(const Owner& owner, Ref<SceneObject> object, float to, float seconds);
/// From where it is through the world `points`, in straight lines at an even pace.
Tween MoveAlong(const Owner& owner, Ref<SceneObject> object, std::vector<Vector3> points, float seconds);

Tween MoveLocal(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds);
Tween MoveLocalX(const Owner& owner, Ref<SceneObject> object, float to, float seconds);
Tween MoveLocalY(const Owner& owner, Ref<SceneObject> object, float to, float seconds);
/// Jolts it by the local `offset` and lets it swing back to rest. `vibrato` is swings a second (at least one out and
/// one back in all); `elasticity`, from 0 to 1, is how far it swings past its place.
Tween Punch(const Owner& owner, Ref<SceneObject> object, Vector3 offset, float seconds, int vibrato = 10,
            float elasticity = 1);

// To Euler angles in degrees, the short way round.
Tween Rotate(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds);
Tween RotateLocal(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds);
/// Adds `degrees` to the local rotation, full turns included.
Tween Spin(const Owner& owner, Ref<SceneObject> object, Vector3 degrees, float seconds);

Tween Scale(const Owner& owner, Ref<SceneObject> object, Vector3 to, float seconds);
Tween Scale(const Owner& owner, Ref<SceneObject> object, float to, float seconds);
Tween ScaleX(const Owner& owner, Ref<SceneObject> object, float to, float seconds);
Tween ScaleY(const Owner& owner, Ref<SceneObject> object, float to, float seconds);

/// One handle for tweens that run side by side: it completes when they have all ended, and passes on pausing,
/// killing and completing.
Tween Together(const Owner& owner, std::vector<Tween> members);

/// Kills every tween whose target this is.
void KillAll(const Owner& target);

} // namespace Engine::Tweens

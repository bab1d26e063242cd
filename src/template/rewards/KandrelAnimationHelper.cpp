/*
 * Swaps two reward offers by scaling one object out and the other in, with the decline button
 * following later. The tweens share one scope, which is cleared first so that a pending tween
 * can't overwrite the new scales.
 */
#include "template/rewards/KandrelAnimationHelper.h"

#include "engine/animation/Tweens.h"

namespace Kandrel {

namespace {

constexpr float scaleSeconds = 0.5f;
constexpr float noThanksDelay = 2;

} // namespace

void KandrelAnimationHelper::SetActiveFreeObject(Ref<SceneObject> watchAdButton, Ref<SceneObject> noThanksButton,
                                                 Ref<SceneObject> freeObject, bool isActive, bool force) {
    reveal.Reset();
    const auto shrink = [&](const Ref<SceneObject>& object) {
        if (force)
            object->localScale = Vector3(0);
        else
            Tweens::Scale(reveal, object, 0, scaleSeconds).SetEase(Ease::InBack);
    };
    const auto grow = [&](const Ref<SceneObject>& object, float delay) {
        Tweens::Scale(reveal, object, 1, scaleSeconds).SetEase(Ease::OutBack).SetDelay(delay);
    };

    shrink(isActive ? watchAdButton : freeObject);
    if (isActive || force)
        shrink(noThanksButton);

    const Ref<SceneObject>& offer = isActive ? freeObject : watchAdButton;
    if (force)
        offer->localScale = Vector3(1);
    else
        grow(offer, scaleSeconds);
    // Counts from the call: 2.5 seconds normally, because the offer itself waits 0.5 seconds for
    // the shrinking object, but 2 seconds with force, when the offer is there at once.
    if (!isActive)
        grow(noThanksButton, noThanksDelay + (force ? 0 : scaleSeconds));
}

} // namespace Kandrel

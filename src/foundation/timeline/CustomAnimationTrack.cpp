/*
 * On each timeline frame, starts the named state of every input that has weight, on the
 * `Animation` bound to the track. Nothing is stopped here when a clip ends.
 */
#include "foundation/timeline/CustomAnimationTrack.h"

#include "engine/animation/Animation.h"

namespace Brevant {

void CustomAnimationMixerBehaviour::OnFrame(const TimelineFrame& frame, std::span<const Input> inputs) {
    constexpr float fadeSeconds = 0.5f;
    auto* animation = frame.Bound<Animation>();
    if (!animation)
        return;
    for (const Input& input : inputs) {
        if (input.weight <= 0)
            continue;
        const auto& wanted = static_cast<const CustomAnimationBehaviour&>(*input.behaviour);
        animation->SetEnabled(true);
        Animation::State* state = animation->FindState(wanted.animationName);
        // Skipping a state that plays keeps later frames from restarting it. One that ends within
        // the clip starts again from `startTime`.
        if (!state || state->IsPlaying())
            continue;
        animation->CrossFade(wanted.animationName, wanted.crossFade ? fadeSeconds : 0);
        state->time = wanted.startTime;
        state->wrap = wanted.wrapMode;
        state->speed = wanted.speed;
    }
}

} // namespace Brevant

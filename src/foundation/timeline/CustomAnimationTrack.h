/*
 * Defines a track whose clips carry only settings, which the track's mixer reads on each frame and
 * applies to the bound `Animation`.
 */
#pragma once

#include "foundation/timeline/TemplateClip.h"

namespace Brevant {

class CustomAnimationBehaviour final : public ClipBehaviour {
public:
    // A name that the `Animation` does not have is skipped without a message.
    std::string animationName;
    float startTime = 0;
    WrapMode wrapMode = WrapMode::None;
    // Blends over half a second if true, otherwise switches at once.
    bool crossFade = false;
    float speed = 1;

    DESCRIBE(CustomAnimationBehaviour, (), animationName, startTime, wrapMode, crossFade, speed)
};
using CustomAnimationClip = TemplateClip<CustomAnimationBehaviour>;

class CustomAnimationMixerBehaviour final : public TrackMixer {
public:
    void OnFrame(const TimelineFrame& frame, std::span<const Input> inputs) override;
};

/// During each clip, keeps the named clip of its target's `Animation` playing.
class CustomAnimationTrack final : public TrackOf<CustomAnimationClip, CustomAnimationMixerBehaviour> {
    DESCRIBE(CustomAnimationTrack, (TrackOf))
};

} // namespace Brevant

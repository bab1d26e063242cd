#pragma once

#include "engine/animation/Timeline.h"

namespace Engine {

/// Plays keyframes, whose paths start at the track's target or, without one, at the player's object.
class AnimationTrack final : public Track {
public:
    std::unique_ptr<TrackMixer> CreateMixer(TimelinePlayer& player) override;
    double End() override { return animate ? animate->End() : 0; }

    std::shared_ptr<Keyframes> animate;

    DESCRIBE(AnimationTrack, (Track), animate)
};

class ActivationMixer final : public TrackMixer {
public:
    void OnFrame(const TimelineFrame& frame, std::span<const Input> inputs) override;
};

/// Its target is active during its clips and inactive between them. A clip without a duration never ends.
class ActivationTrack final : public TrackOf<TimelineClip, ActivationMixer> {
    using Base = TrackOf<TimelineClip, ActivationMixer>;
    DESCRIBE(ActivationTrack, (Base))
};

} // namespace Engine

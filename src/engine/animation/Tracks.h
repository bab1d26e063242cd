#pragma once

#include "engine/animation/Timeline.h"
#include "engine/audio/AudioClip.h"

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
    DESCRIBE(ActivationTrack, (TrackOf))
};

/// Starts a sound when the play head runs into it. The sound plays out unless the player is destroyed.
class SoundClip final : public TimelineClip {
public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override;

    std::shared_ptr<AudioClip> sound;
    float volume = 1;

    DESCRIBE(SoundClip, (TimelineClip), sound, volume)
};

class SoundTrack final : public TrackOf<SoundClip> {
    DESCRIBE(SoundTrack, (TrackOf))
};

} // namespace Engine

/*
 * Holds what the engine's own tracks do during a playback. Animation tracks add their keyframes to
 * the player's pose, which is written after all mixers have run; sound clips start a sound on
 * entering; activation tracks switch their target by the time shown.
 */
#include "engine/animation/Tracks.h"

#include <algorithm>

#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/SoundMixer.h"

namespace Engine {
namespace {

class AnimationMixer final : public TrackMixer {
public:
    explicit AnimationMixer(const AnimationTrack& track) : track(track) {}

    void OnFrame(const TimelineFrame& frame, std::span<const Input>) override {
        // A path that leads nowhere gives null and the track idles, instead of animating the
        // player's own object.
        const Ref<SceneObject> root = frame.target || !track.target.text.empty() ? frame.target : frame.player.Object();
        if (!root)
            return;
        Pose& pose = frame.player.GetPose();
        // Binds anew only when the root changes, so missing objects are not reported in every
        // frame.
        if (std::exchange(boundRoot, root) != root)
            binding = pose.Bind(track.animate, *root);
        pose.Add(binding, frame.time);
    }

private:
    const AnimationTrack& track;
    Ref<SceneObject> boundRoot;
    Pose::Binding binding;
};

class SoundBehaviour final : public ClipBehaviour {
public:
    explicit SoundBehaviour(const SoundClip& clip) : clip(clip) {}

    void OnEnter(const TimelineFrame& frame) override {
        // No sound when the play head was put here or moved back.
        if (frame.deltaTime <= 0)
            return;
        PlayOptions options;
        options.volume = clip.volume;
        options.owner = frame.player.GetLifetime();
        SoundMixer::Current().Play(clip.sound, options);
    }

private:
    const SoundClip& clip;
};

} // namespace

std::unique_ptr<ClipBehaviour> SoundClip::CreateBehaviour() const {
    return std::make_unique<SoundBehaviour>(*this);
}

std::unique_ptr<TrackMixer> AnimationTrack::CreateMixer(TimelinePlayer&) {
    return std::make_unique<AnimationMixer>(*this);
}

void ActivationMixer::OnFrame(const TimelineFrame& frame, std::span<const Input> inputs) {
    const auto covers = [&](const Input& input) {
        // The weight will not do, as it is 1 for clips merely run through: after a step from 1.5
        // to 2.5, a clip from 1 to 2 must leave its target inactive.
        return input.clip->start <= frame.time && (input.clip->duration == 0 || frame.time < input.clip->End());
    };
    if (frame.target && !frame.isPassing)
        frame.target->SetActive(std::ranges::any_of(inputs, covers));
}

} // namespace Engine

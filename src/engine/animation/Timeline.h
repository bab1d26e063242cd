#pragma once

#include "engine/animation/Pose.h"

namespace Engine {

class TimelinePlayer;

/// What one evaluation tells a track and its clips.
struct TimelineFrame {
    TimelinePlayer& player;
    /// The object that the track is bound to, if any.
    Ref<SceneObject> target;
    double time = 0;
    /// How far the play head ran to get here; 0 when it was put here.
    double deltaTime = 0;
    /// The first evaluation since the player was last stopped.
    bool isFirst = false;
    /// The end of a loop, which nobody sees: the evaluation of its new beginning follows at once.
    bool isPassing = false;

    /// The bound object's `T`, or null.
    template <class T>
    T* Bound() const {
        return target ? target->TryGet<T>() : nullptr;
    }
};

/// The logic of one clip in one playback. A clip that the play head runs through gets all its calls, however short it
/// is, and its last `OnFrame` is at its very end.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    virtual void OnEnter(const TimelineFrame&) {}
    virtual void OnFrame(const TimelineFrame&, double /*localTime*/, double /*duration*/) {}
    /// The play head has left the clip, or the player has stopped.
    virtual void OnExit() {}
    /// The player has paused inside the clip.
    virtual void OnPause() {}
};

/// A stretch of a track.
class TimelineClip {
public:
    virtual ~TimelineClip() = default;

    /// Null for a clip that only marks time.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() const { return nullptr; }
    double End() const { return start + duration; }

    std::string name;
    double start = 0;
    double duration = 0;

    DESCRIBE(TimelineClip, (), name, start, duration)
};

/// The logic of a whole track in one playback. It runs in every evaluation, after the clips' behaviours.
class TrackMixer {
public:
    struct Input {
        const TimelineClip* clip;
        std::unique_ptr<ClipBehaviour> behaviour;
        /// 1 when the play head touched the clip in this evaluation, else 0.
        float weight = 0;
        /// Whether the behaviour has been entered and not yet left.
        bool entered = false;
    };

    virtual ~TrackMixer() = default;
    virtual void OnFrame(const TimelineFrame&, std::span<const Input>) {}
};

class Track {
public:
    virtual ~Track() = default;

    virtual std::vector<TimelineClip*> Clips() { return {}; }
    /// Called as a playback begins, before the clips make their behaviours.
    virtual std::unique_ptr<TrackMixer> CreateMixer(TimelinePlayer&) { return std::make_unique<TrackMixer>(); }
    virtual double End();

    std::string name;
    /// The path from the player's object to the object that the track works on, unless code binds another.
    ContentNode target;
    bool muted = false;

    DESCRIBE(Track, (), name, target, muted)
};

/// The base of a track that holds one kind of clip.
template <class Clip, class Mixer = TrackMixer>
class TrackOf : public Track {
public:
    std::vector<TimelineClip*> Clips() override {
        std::vector<TimelineClip*> all;
        all.reserve(clips.size());
        for (Clip& clip : clips)
            all.push_back(&clip);
        return all;
    }
    std::unique_ptr<TrackMixer> CreateMixer(TimelinePlayer&) override { return std::make_unique<Mixer>(); }

    std::vector<Clip> clips;

    DESCRIBE(TrackOf, (Track), clips)
};

/// Muting a group silences everything in it.
class GroupTrack final : public Track {
public:
    std::vector<std::shared_ptr<Track>> tracks;

    DESCRIBE(GroupTrack, (Track), tracks)
};

/// Tracks along one time axis. In a file, `animate`, `show` and `sounds` are short for the engine's own tracks, which
/// come after those listed under `tracks`. See docs/content.md.
class Timeline final : public Asset {
public:
    void Read(const ContentNode& node, ContentReader& reader) override;

    /// Every track but the groups, in order; those in a group stand in its place.
    std::vector<Track*> OutputTracks() const;
    /// Whether the track, or a group around it, is muted.
    bool IsMuted(const Track& track) const;
    double Duration() const;

    std::vector<std::shared_ptr<Track>> tracks;
    /// Without one, it lasts until its last key or clip.
    std::optional<double> duration;

    DESCRIBE(Timeline, (Asset), tracks, duration)
};

} // namespace Engine

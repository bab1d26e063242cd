#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Event.h"

namespace Engine {

/// What moves a player's time.
enum class TimelineUpdateMode {
    Scaled,
    Unscaled,
    Manual ///< Only `Advance`.
};
BOOST_DESCRIBE_ENUM(TimelineUpdateMode, Scaled, Unscaled, Manual)

/// Plays one timeline. What it animated stays as it is when it stops.
class TimelinePlayer final : public Animated {
public:
    enum class State { Stopped, Playing, Paused };

    /// Goes on after a pause. After a stop it starts from 0, unless the time has been set since. On an inactive object
    /// it waits for the object to become active.
    void Play();
    void Pause();
    void Stop();
    /// Shows the present time, playing or not.
    void Evaluate();
    /// Runs the play head on by `seconds` of the timeline, playing or not.
    void Advance(double seconds);

    State GetState() const { return state; }
    bool IsPlaying() const { return state == State::Playing; }
    double Time() const { return time; }
    /// Clips that are jumped over do not run.
    void SetTime(double seconds);
    /// 0 without a timeline.
    double Duration() const { return timeline ? timeline->Duration() : 0; }

    /// Makes the track work on `object` in place of its `target`.
    void Bind(const Track& track, Ref<SceneObject> object);
    Ref<SceneObject> BindingOf(const Track& track) const;
    /// Shared by the animation tracks.
    Pose& GetPose() { return pose; }

    /// It reached its end, or `Stop` was called while it played or paused.
    Event<TimelinePlayer&> Stopped;
    /// Raised in place of `Stopped` when it stops because it was deactivated, disabled or destroyed.
    Event<TimelinePlayer&> Interrupted;

    std::shared_ptr<Timeline> timeline;
    WrapMode wrap = WrapMode::None;
    TimelineUpdateMode updateMode = TimelineUpdateMode::Scaled;
    float speed = 1;
    /// Plays whenever its object becomes active.
    bool playOnAwake = false;

private:
    struct Playback;
    /// The way of the play head in one evaluation.
    struct Sweep {
        double from;
        double to;
        bool reachesEnd = false;
        bool isPassing = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool Animate() override;

    std::shared_ptr<Playback> CurrentPlayback();
    /// False when a clip has stopped the player or moved its time.
    bool Show(Sweep sweep);
    void Halt(const Event<TimelinePlayer&>& announcement);

    Pose pose;
    std::shared_ptr<Playback> playback;
    std::vector<std::pair<const Track*, Ref<SceneObject>>> bindings;
    State state = State::Stopped;
    double time = 0;
    bool rewindOnPlay = false;
    int jumps = 0;

    DESCRIBE(TimelinePlayer, (Animated), timeline, wrap, updateMode, speed, playOnAwake)
};

} // namespace Engine

#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Pose.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

class AnimationClip final : public Asset {
public:
    double Duration() const { return duration ? *duration : animate ? animate->End() : 0; }

    std::shared_ptr<Keyframes> animate;
    WrapMode wrap = WrapMode::None;
    /// Without one, it lasts until its last key.
    std::optional<double> duration;

    DESCRIBE(AnimationClip, (Asset), animate, wrap, duration)
};

/// Plays named clips on its object and those below it, one at a time or fading from one to the next.
class Animation : public Animated {
public:
    /// One clip as this component plays it.
    class State {
    public:
        bool IsPlaying() const { return playing; }

        std::string name;
        double time = 0;
        float speed = 1;
        WrapMode wrap = WrapMode::None;

    private:
        friend class Animation;

        std::shared_ptr<AnimationClip> clip;
        std::optional<Pose::Binding> binding;
        /// The time to which it last played; any other time was set from outside.
        double leftAt = 0;
        float weight = 0;
        bool playing = false;
    };

    /// Null when no clip has that name.
    State* FindState(std::string_view name);

    /// Stops the other clips and plays this one from 0, or from the time that its state has been given.
    /// Throws `std::out_of_range` when no clip has that name.
    void Play(std::string_view name) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds);
    void Stop();

    OrderedMap<std::string, std::shared_ptr<AnimationClip>> clips;
    /// Loops whenever the component is enabled with nothing else to play.
    std::string defaultClip;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The name of the clip that was started last.
    std::string_view LastStarted() const { return current ? std::string_view(current->name) : std::string_view(); }

private:
    bool Animate() override;
    void Fade(float deltaTime);

    Pose pose;
    std::deque<State> states;
    State* current = nullptr;
    float fadeLeft = 0;

    DESCRIBE(Animation, (Animated), clips, defaultClip)
};

/// A jointed figure. Its bones are the objects below it, and it blends from each animation into the next.
class Skeleton final : public Animation {
public:
    void SetAnimation(std::string_view name) { CrossFade(name, blendSeconds); }
    std::string_view AnimationName() const { return LastStarted(); }

    float blendSeconds = 0.1f;

    DESCRIBE(Skeleton, (Animation), blendSeconds)
};

} // namespace Engine

#pragma once

#include "engine/core/Ambient.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A component that moves things in the frame's animation step, after the tweens.
class Animated : public Component {
protected:
    /// Asks for `Animate` in every frame until the component stops running, this one included if the step is not over.
    void StartAnimating();
    /// False when there is nothing more to do until the next `StartAnimating`.
    virtual bool Animate() = 0;

private:
    friend class AnimationRunner;

    bool queued = false;
    std::int64_t lastFrame = -1;

    DESCRIBE(Animated, (Component))
};

class AnimationRunner : public Ambient<AnimationRunner> {
public:
    void Update();

private:
    friend class Animated;

    std::vector<Ref<Animated>> queue;
};

} // namespace Engine

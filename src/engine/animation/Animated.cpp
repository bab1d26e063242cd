#include "engine/animation/Animated.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Engine {

void Animated::StartAnimating() {
    if (!std::exchange(queued, true))
        AnimationRunner::Current().queue.emplace_back(this);
}

void AnimationRunner::Update() {
    const std::int64_t frame = Clock::Current().FrameCount();
    // The queue may grow: a timeline started by the end of another shows its first moment in the same frame.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Animated* animated = queue[i].TryGet();
        if (!animated || std::exchange(animated->lastFrame, frame) == frame)
            continue;
        bool goesOn = animated->IsRunning();
        if (goesOn)
            Log::Guard([&] { goesOn = animated->Animate(); }, [&] { return animated->DebugName(); });
        if (!goesOn) {
            animated->queued = false;
            queue[i] = nullptr;
        }
    }
    std::erase(queue, nullptr);
}

} // namespace Engine

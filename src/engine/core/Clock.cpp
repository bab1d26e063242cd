/*
 * Moves the clock by one frame: after a hitch of 2 seconds, real time gains 2 but `unscaledDelta`
 * is 1/3.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace Engine {

void Clock::Advance(double realSeconds) {
    constexpr double longestFrame = 1.0 / 3;
    const double step = std::min(realSeconds, longestFrame);
    unscaledDelta = static_cast<float>(step);
    delta = static_cast<float>(step * TimeScale);
    gameTime += step * TimeScale;
    realTime += realSeconds;
    ++frameCount;
}

} // namespace Engine

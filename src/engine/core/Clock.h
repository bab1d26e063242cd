#pragma once

#include <cstdint>

#include "engine/core/Ambient.h"
#include "engine/core/Describe.h"

namespace Engine {

enum class TimeMode {
    Scaled,  ///< Game time: follows the time scale and stands still through a hitch.
    Unscaled ///< Real time.
};
BOOST_DESCRIBE_ENUM(TimeMode, Scaled, Unscaled)

/// The one source of game time and real time. It moves only from frame to frame.
class Clock : public Ambient<Clock> {
public:
    /// Starts a frame that comes `realSeconds` after the last.
    void Advance(double realSeconds);

    /// The length of this frame. Capped, so that a hitch or a pause does not skip an animation.
    float DeltaTime(TimeMode mode = TimeMode::Scaled) const { return mode == TimeMode::Scaled ? delta : unscaledDelta; }
    /// Seconds since the app started.
    double Now(TimeMode mode = TimeMode::Scaled) const { return mode == TimeMode::Scaled ? gameTime : realTime; }
    std::int64_t FrameCount() const { return frameCount; }

    float TimeScale = 1;

private:
    double gameTime = 0;
    double realTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    std::int64_t frameCount = 0;
};

/// Shorthands for the running app's clock.
namespace Time {

inline float DeltaTime(TimeMode mode = TimeMode::Scaled) {
    return Clock::Current().DeltaTime(mode);
}
inline double Now(TimeMode mode = TimeMode::Scaled) {
    return Clock::Current().Now(mode);
}

} // namespace Time
} // namespace Engine

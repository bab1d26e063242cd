#pragma once

#include "engine/core/Scheduler.h"
#include "platform/Prelude.h"

/// How many frames the stand-ins take. The remote values arrive before the first ad, so an ad that they switch off is
/// never seen; and a load that is asked for together with the start outlasts it.
namespace Platform::Latency {

inline constexpr int remoteValues = 1;
inline constexpr int consent = 2;
inline constexpr int adStart = 5;
inline constexpr int adLoad = 8;

inline Task<> Frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        co_await NextFrame();
}

} // namespace Platform::Latency

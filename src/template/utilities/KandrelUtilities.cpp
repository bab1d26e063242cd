/*
 * Computes launch velocities for projectiles and sorts devices into quality levels by their
 * hardware figures.
 */
#include "template/utilities/KandrelUtilities.h"

#include "engine/core/Log.h"

namespace Kandrel {

Vector2 MotionProjectilesUtil::CalculateProjectileVelocityVector2D(Vector2 top, Vector2 source, Vector2 target,
                                                                   Vector2 gravity) {
    const float g = glm::length(gravity);
    // Needs nonzero gravity and a top no lower than either end. With gravity 10 and a top 5 above
    // both ends, rise and fall are 10, the flight lasts 2 seconds, and a distance of 8 gives a
    // horizontal speed of 4.
    const float rise = std::sqrt(2 * g * (top.y - source.y));
    const float fall = std::sqrt(2 * g * (top.y - target.y));
    const float flightSeconds = (rise + fall) / g;
    return {(target.x - source.x) / flightSeconds, rise};
}

Quality PerformanceUtil::CheckDevicePerformance(const DeviceFacts& device) {
    if (device.processorCount < 3 && device.memoryMegabytes <= 2048)
        return Quality::Low;
    // Exactly three processors give Medium whatever the memory.
    return device.processorCount > 3 && device.memoryMegabytes > 4095 ? Quality::High : Quality::Medium;
}

Quality PerformanceUtil::CheckDevicePerformanceByVram(const DeviceFacts& device) {
    const int megabytes = device.graphicsMegabytes;
    Log::Info(fmt::format("Device VRAM: {} MB", megabytes));
    if (megabytes < 512)
        return Quality::Low;
    return megabytes < 2048 ? Quality::Medium : Quality::High;
}

} // namespace Kandrel

/*
 * Polls the device's orientation and publishes each change it sees through a reactive value.
 */
#include "foundation/application/DetectRotateOrientation.h"

#include "engine/device/Device.h"

namespace Brevant {

void DetectRotateOrientation::Awake() {
    state.Set(CurrentDevice().system.Orientation());
    Log::Info("Start Detect Orientation");
    Every(*this, 0.1, [this] { Detect(); });
}

void DetectRotateOrientation::Detect() {
    const DeviceOrientation orientation = CurrentDevice().system.Orientation();
    // Compared with the published value, so one set from outside is replaced at the next look if
    // the device differs.
    if (orientation == state.Value())
        return;
    state.Set(orientation);
    const Vector2 screen = ScreenSize();
    // For the log only; a square screen counts as portrait.
    const auto shown = screen.x > screen.y ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
    Log::Info("Change Device Orientation = " + TextOf(orientation) + " Screen Orientation = " + TextOf(shown));
}

} // namespace Brevant

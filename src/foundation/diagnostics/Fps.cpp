/*
 * Subscribes to the overlays on waking, then draws the smoothed frame time while the component
 * runs.
 */
#include "foundation/diagnostics/Fps.h"

#include "engine/device/Device.h"
#include "engine/render/Rendering.h"

namespace Brevant {

void Fps::Awake() {
    label.alignment = TextAlignment::TopLeft;
    Rendering::Current().overlays.Subscribe(*this, &Fps::Draw);
}

void Fps::Draw(QuadBatch& batch) {
    if (!IsRunning() || deltaTime <= 0)
        return;
    const Vector2 screen = ScreenSize();
    label.fontSize = std::floor(screen.y * 2 / 100);
    // A smoothed time of 0.02 seconds reads "20.0 ms (50 fps)"; the check above prevents a
    // division by zero.
    label.text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
    label.DrawText(batch, {}, {{0, screen.y - label.fontSize}, screen}, c);
}

} // namespace Brevant

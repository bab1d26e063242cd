/*
 * Fits interface elements to the screen or to their content. The scaler is set once on waking,
 * while the safe area is applied again on each update, so it follows changes of the screen.
 * Fitters share `Fit`, which asks the derived class for a length per axis and clamps it.
 */
#include "screenflow/utilities/Fitters.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"

namespace Brevant {

void ScaleScreenRatio::Awake() {
    const Vector2 screen = ScreenSize();
    const float threshold = screen.x > screen.y ? LandscapeStandardScreenRatio : PortraitStandardScreenRatio;
    // 1 matches the height and 0 the width. In landscape, 2400x1080 is about 2.22 and matches the
    // height; 1920x1080 is about 1.78, below 1.8, and matches the width.
    Object().Get<CanvasScaler>().matchWidthOrHeight = screen.x / screen.y >= threshold ? 1 : 0;
}

Rect SafeArea::GetSafeArea() {
    return CurrentDevice().window.SafeArea();
}

void SafeArea::Awake() {
    panel = RectTransform::Find(Object());
    if (!panel) {
        Log::Error("Cannot apply the safe area: " + Object().name + " has no RectTransform");
        Object().Destroy();
    }
    Update();
}

void SafeArea::Update() {
    if (!panel)
        return;
    const Rect area = GetSafeArea();
    const Vector2 screen = glm::max(ScreenSize(), Vector2(1));
    const glm::bvec2 conform(conformX, conformY);
    panel->anchorMin = glm::mix(Vector2(0), area.min / screen, conform);
    panel->anchorMax = glm::mix(Vector2(1), area.max / screen, conform);
}

void ClampedFitter::Fit() {
    for (const int axis : {0, 1}) {
        if (const auto wanted = (axis == 0 ? fitWidth : fitHeight) ? WantedLength(axis) : std::nullopt) {
            const float limited = maxValue[axis] > 0 ? std::min(*wanted, maxValue[axis]) : *wanted;
            // The minimum is applied last, so it wins over a smaller maximum.
            Transform().SetSize(axis, std::max(limited, minValue[axis]));
        }
    }
}

std::optional<float> FollowLayoutElementPreferredSize::WantedLength(int axis) const {
    if (!target || !targetRect)
        return std::nullopt;
    // At a size of 300, with a target that prefers 180 in a rectangle of 140, the result is 340.
    // Once the two agree, the size stays put.
    return Transform().Size()[axis] + target->PreferredLength(axis).value_or(0) - targetRect->Size()[axis];
}

} // namespace Brevant

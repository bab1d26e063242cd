/*
 * Turns a value into anchors for the fill and the handle, and a pointer's place back into a value.
 * A drag only stores the value; the parts move at the next arranging.
 */
#include "engine/ui/Slider.h"

namespace Engine {
namespace {

void AnchorAcross(RectTransform& rect, float from, float to) {
    const Rect preset = FractionsOf(rect.anchor);
    rect.anchorMin = Vector2(from, preset.min.y);
    rect.anchorMax = Vector2(to, preset.max.y);
}

} // namespace

void Slider::SetValue(float next) {
    // The range may run backwards, but `std::clamp` needs its bounds in order.
    next = std::clamp(next, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (std::exchange(value, next) != next)
        OnValueChanged.Fire(next);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. A backwards range works: 4 between 10 and 0 gives -6 /
    // -10 = 0.6.
    return minValue == maxValue ? 0 : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Arrange() {
    const float share = NormalizedValue();
    if (fill) {
        AnchorAcross(*fill, 0, share);
        fill->Object().SetActive(share > 0);
        fill->Place();
    }
    if (handle)
        AnchorAcross(*handle, share, share);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsInteractable())
        return;
    const RectTransform& track = handle ? RectTransform::Of(*handle->Object().Parent()) : Transform();
    if (const Rect box = track.LocalRect(); box.Size().x > 0)
        SetValue(std::lerp(minValue, maxValue, (track.ScreenToLocal(pointer.position).x - box.min.x) / box.Size().x));
}

} // namespace Engine

#pragma once

#include "engine/ui/Button.h"

namespace Engine {

/// A value along a horizontal track; one that is not `interactable` is a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    /// Stretched over the filled share of its parent. Its `size.x` is its width when empty.
    Ref<RectTransform> fill;
    /// Moved along its parent.
    Ref<RectTransform> handle;
    float minValue = 0;
    float maxValue = 1;
    /// Writing it moves the slider and tells nobody.
    float value = 0;
    Event<float> OnValueChanged;

    Slider() { disabledTint = {}; }

    /// Clamps, and fires `OnValueChanged` for a change.
    void SetValue(float next);
    /// From 0 to 1.
    float NormalizedValue() const;

    void Arrange() override;

protected:
    void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;

    DESCRIBE(Slider, (Selectable), fill, handle, minValue, maxValue, value)
};

} // namespace Engine

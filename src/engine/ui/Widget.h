#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// What an object on a canvas inherits from those above it.
struct WidgetState {
    Affine toScreen;
    Color tint;
    std::optional<Rect> clip;
    int sortingOrder = 0;
    bool blocksRaycasts = true;
    /// False while finding what lies under a pointer, so that a pressed look does not move the target.
    bool isDrawing = false;

    Color Tinted(const Color& color) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
};

/// A running component's share in the layout, drawing and hit testing of its canvas. Axis 0 is x and axis 1 is y.
class IWidget {
public:
    virtual ~IWidget() = default;

    /// How long its content would like to be.
    virtual std::optional<float> PreferredLength(int /*axis*/) const { return std::nullopt; }
    /// Sizes its own rectangle, after everything below it has been laid out.
    virtual void Fit() {}
    /// Places what lies below it, after `Fit`.
    virtual void Arrange() {}

    /// Changes what its own object and everything below inherit.
    virtual void Affect(WidgetState& /*state*/) const {}
    virtual void Draw(QuadBatch& /*batch*/, const Rect& /*box*/, const WidgetState& /*state*/) const {}
    /// Whether its rectangle catches the pointer.
    virtual bool IsRaycastTarget() const { return false; }
};

class Widget : public Component, public IWidget {
public:
    RectTransform& Transform() const { return RectTransform::Of(Object()); }

    DESCRIBE(Widget, (Component))
};

} // namespace Engine

#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// The root of an interface: it covers the screen and is drawn over the world, in hierarchy order.
/// Below another canvas it only gives its branch a sorting order of its own.
class Canvas final : public Widget {
public:
    /// A higher order is drawn later and takes the pointer first.
    int sortingOrder = 0;
    /// Without it a nested canvas sorts with its parent.
    bool overrideSorting = false;

    /// The topmost canvas at or above `object`. Throws when there is none.
    static Canvas& RootOf(const SceneObject& object);
    bool IsRoot() const;

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    Affine WorldToScreen() const;
    Vector3 ScreenToWorld(Vector2 screenPoint) const;

    /// Makes a root canvas as large as the screen.
    void CoverScreen();
    void Affect(WidgetState& state) const override;

private:
    void Awake() override;

    DESCRIBE(Canvas, (Widget), sortingOrder, overrideSorting)
};

/// Makes the units of a root canvas independent of the screen's resolution. Without one they are pixels.
class CanvasScaler final : public Component {
public:
    Vector2 referenceResolution{720, 1280};
    /// 0 keeps the reference's width and 1 its height. With none the whole reference fits, and the canvas expands.
    std::optional<float> matchWidthOrHeight;

    float ScaleFor(Vector2 screenSize) const;

    DESCRIBE(CanvasScaler, (Component), referenceResolution, matchWidthOrHeight)
};

/// Fades a branch and keeps the pointer from it.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    /// False disables the controls below, which still catch the pointer.
    bool interactable = true;
    /// False lets the pointer through.
    bool blocksRaycasts = true;

    void Affect(WidgetState& state) const override;

    DESCRIBE(CanvasGroup, (Widget), alpha, interactable, blocksRaycasts)
};

/// Hides whatever of its branch lies outside its rectangle, from the eye and from the pointer.
class RectMask : public Widget {
public:
    void Affect(WidgetState& state) const override;

    DESCRIBE(RectMask, (Widget))
};

} // namespace Engine

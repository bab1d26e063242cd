#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/UILabel.h"
#include "screenflow/Prelude.h"

namespace Brevant {

/// Makes the canvas scaler beside it match the height of a wide screen and the width of a narrow one.
class ScaleScreenRatio final : public Component {
public:
    static constexpr float LandscapeStandardScreenRatio = 1.8f;
    static constexpr float PortraitStandardScreenRatio = 0.56f;

private:
    void Awake() override;

    DESCRIBE(ScaleScreenRatio, (Component))
};

/// Anchors its rectangle, whose parent fills the screen, to the area that no notch or system bar covers.
class SafeArea final : public Component {
public:
    bool conformX = true;
    bool conformY = true;

    static Rect GetSafeArea();

private:
    void Awake() override;
    void Update() override;

    Ref<RectTransform> panel;

    DESCRIBE(SafeArea, (Component), conformX, conformY)
};

/// Sizes its rectangle to something else, within limits.
class ClampedFitter : public Widget {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    /// No limit along an axis where it is 0 or less.
    Vector2 maxValue{0};
    Vector2 minValue{0};

    void Fit() override;

protected:
    /// None while what it follows is missing.
    virtual std::optional<float> WantedLength(int axis) const = 0;

    DESCRIBE(ClampedFitter, (Widget), fitWidth, fitHeight, maxValue, minValue)
};

/// Grows or shrinks by as much as `targetRect`, which stretches with it, differs from what `target` would like.
class FollowLayoutElementPreferredSize final : public ClampedFitter {
public:
    Ref<LayoutGroup> target;
    Ref<RectTransform> targetRect;

private:
    std::optional<float> WantedLength(int axis) const override;

    DESCRIBE(FollowLayoutElementPreferredSize, (ClampedFitter), target, targetRect)
};

class TextLayoutElement final : public ClampedFitter {
public:
    Ref<UILabel> text;

private:
    std::optional<float> WantedLength(int axis) const override {
        return text ? text->PreferredLength(axis) : std::nullopt;
    }

    DESCRIBE(TextLayoutElement, (ClampedFitter), text)
};

/// Catches the pointer and draws nothing.
class NonDrawingGraphic final : public Widget {
public:
    bool IsRaycastTarget() const override { return true; }

    DESCRIBE(NonDrawingGraphic, (Widget))
};

} // namespace Brevant

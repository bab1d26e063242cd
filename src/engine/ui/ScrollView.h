#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

/// A window on something longer, moved by drag and wheel. It coasts when let go and springs back from its ends.
/// It moves in real time. Positions count from the top, or from the left.
class ScrollView : public RectMask, public IDragHandler {
public:
    bool horizontal = false;
    /// The child that moves. Anchor it to the edge where it starts, with its pivot there.
    Ref<RectTransform> content;

    double ScrollPosition() const { return position; }
    double MaxScrollPosition() const { return std::max(0.0, ContentLength() - ViewportLength()); }
    /// Jumps there, or as near as there is content, and stops.
    void SetScrollPosition(double target);
    /// Eases there, unless the player takes over.
    void GlideTo(double target, float seconds);
    bool IsGliding() const { return glide.has_value(); }
    void StopScrolling();

    bool IsRaycastTarget() const override { return true; }

protected:
    int Axis() const { return horizontal ? 0 : 1; }
    float ViewportLength() const { return Transform().Size()[Axis()]; }
    virtual double ContentLength() const { return content ? content->Size()[Axis()] : 0; }
    /// Shows the content at the present position.
    virtual void ShowContent();

    void LateUpdate() override;
    void OnDisable() override { grab.reset(); }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { grab.reset(); }
    void OnWheel(Vector2 notches) override;

private:
    struct Glide {
        double from;
        double to;
        float seconds;
        float elapsed = 0;
    };

    double Clamped(double target) const { return std::clamp(target, 0.0, MaxScrollPosition()); }
    /// Where the pointer is, along the direction in which dragging advances the content.
    float Along(Vector2 screenPoint) const;
    void Coast(float seconds);

    /// A double: tens of thousands of rows are further than a float can count in pixels.
    double position = 0;
    double lastPosition = 0;
    double velocity = 0;
    /// While dragged: the position less the pointer's place.
    std::optional<double> grab;
    std::optional<Glide> glide;

    DESCRIBE(ScrollView, (RectMask), horizontal, content)
};

} // namespace Engine

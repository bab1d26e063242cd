#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A point of a rectangle, or a line or the whole of it to stretch over: a row runs across, a column up and down.
BOOST_DEFINE_ENUM_CLASS(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Stretch,
                        TopRow, MiddleRow, BottomRow, LeftColumn, MiddleColumn, RightColumn)

/// The part of a rectangle that `anchor` names, in fractions of its size from the bottom left corner.
Rect FractionsOf(Anchor anchor);

/// Gives an object on a canvas a rectangle that is tied to its parent's.
///
///     RectTransform: {anchor: TopRight, offset: [-70, -70], size: 100}
///     RectTransform: {anchor: Stretch, margin: [20, 120, 20, 20]}
///
/// The object stands at the pivot and stays an ordinary object: scale, turn, move or tween it as any other, and
/// `offset` follows. World positions on a canvas are canvas units from the middle of the screen, y up.
class RectTransform final : public Component {
public:
    Anchor anchor = Anchor::Center;
    /// Fractions of the parent's rectangle that replace those of `anchor`.
    std::optional<Vector2> anchorMin;
    std::optional<Vector2> anchorMax;
    /// Shrinks the anchored area: left, top, right, bottom.
    Vector4 margin{0};
    Vector2 pivot{0.5f};
    /// The anchored position: from the anchor to the pivot. It moves the object at the next layout.
    Vector2 offset{0};
    /// Added to the size of the anchored area, which is nothing along an axis that is not stretched.
    Vector2 size{0};

    /// The object's rectangle. One that it lacks is added, and fills its parent.
    static RectTransform& Of(SceneObject& object);
    /// As `TryGet`, but cheap enough for every object in every frame.
    static RectTransform* Find(const SceneObject& object);

    /// What the rectangle measures now, stretching included.
    Vector2 Size() const { return AnchoredArea().Size() + size; }
    void SetSize(int axis, float length) { size[axis] = length - AnchoredArea().Size()[axis]; }
    /// Sets `offset` and moves the object at once.
    void SetOffset(Vector2 value);
    /// Puts the bottom left corner at `corner`, in the parent's coordinates.
    void SetCorner(Vector2 corner) { SetOffset(corner + Size() * pivot - AnchorPoint()); }

    /// In the object's own coordinates.
    Rect LocalRect() const;
    /// The box round the rectangle in world coordinates.
    Rect WorldRect() const;
    /// The box round the rectangle in screen pixels. Throws outside a canvas.
    Rect ScreenRect() const;
    /// A screen point in the object's own coordinates. Throws outside a canvas.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    /// Brings the object's position and `offset` into agreement; of the two, the one that was changed holds.
    void Place();

private:
    void Awake() override { Place(); }

    Rect AnchoredArea() const;
    Vector2 AnchorPoint() const;

    /// What `Place` left behind, to tell what has been changed since. Described, so that a copy knows too.
    Vector2 placedPosition{0};
    Vector2 placedOffset{0};

    DESCRIBE(RectTransform, (Component), anchor, anchorMin, anchorMax, margin, pivot, offset, size, placedPosition,
             placedOffset)
};

} // namespace Engine

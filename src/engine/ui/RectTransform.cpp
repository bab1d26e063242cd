/*
 * Ties an object's rectangle to that of the nearest rectangle above it and keeps `offset` and the
 * object's position in step. Sizes and anchor points are worked out on each call by climbing
 * through the ancestors, so a change above shows at once in the measurements. The object itself
 * moves when it is placed or its offset is set.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// Objects without a rectangle pass on the one above them.
Rect ParentRect(const SceneObject& object) {
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (const RectTransform* rect = RectTransform::Find(*above))
            return rect->LocalRect();
    }
    return {};
}

} // namespace

Rect FractionsOf(Anchor anchor) {
    constexpr float half = 0.5f;
    // A point has no extent, so size comes from `size` alone; a row or column spans one axis from
    // 0 to 1.
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    const auto row = [](float y) { return Rect{{0, y}, {1, y}}; };
    const auto column = [](float x) { return Rect{{x, 0}, {x, 1}}; };
    // clang-format off
    switch (anchor) {
    case Anchor::Center: return point(half, half);
    case Anchor::Top: return point(half, 1);
    case Anchor::Bottom: return point(half, 0);
    case Anchor::Left: return point(0, half);
    case Anchor::Right: return point(1, half);
    case Anchor::TopLeft: return point(0, 1);
    case Anchor::TopRight: return point(1, 1);
    case Anchor::BottomLeft: return point(0, 0);
    case Anchor::BottomRight: return point(1, 0);
    case Anchor::TopRow: return row(1);
    case Anchor::MiddleRow: return row(half);
    case Anchor::BottomRow: return row(0);
    case Anchor::LeftColumn: return column(0);
    case Anchor::MiddleColumn: return column(half);
    case Anchor::RightColumn: return column(1);
    case Anchor::Stretch: break;
    }
    // clang-format on
    return {{0, 0}, {1, 1}};
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* found = Find(object))
        return *found;
    RectTransform& added = object.Add<RectTransform>();
    added.anchor = Anchor::Stretch;
    return added;
}

RectTransform* RectTransform::Find(const SceneObject& object) {
    const TypeInfo* type = &TypeOf<RectTransform>();
    for (const auto& component : object.Components()) {
        // Comparing the exact type is enough because the class is final, and it makes the cast
        // below valid.
        if (component->Reflected().type == type)
            return static_cast<RectTransform*>(component.get());
    }
    return nullptr;
}

// Recording both values here is what lets the next `Place` see this as no change from outside.
void RectTransform::SetOffset(Vector2 value) {
    placedOffset = offset = value;
    placedPosition = AnchorPoint() + offset;
    Object().localPosition = {placedPosition, Object().localPosition.z};
}

void RectTransform::Place() {
    const Vector2 position = Object().localPosition;
    // Say the anchor point is at x 100 and the offset is 10, so the object was left at 110. A
    // tween to 130 makes the offset 30. If instead the parent grows and the anchor point goes to
    // 150, the position is unchanged, so the offset holds and the object goes to 160. When both
    // were changed, the offset wins.
    const bool wasMoved = position != placedPosition && offset == placedOffset;
    SetOffset(wasMoved ? position - AnchorPoint() : offset);
}

Rect RectTransform::LocalRect() const {
    const Vector2 extent = Size();
    // The pivot is the origin: 100 by 40 with a pivot of (0.5, 0) runs from -50 to 50 across and
    // from 0 to 40 up.
    return {-extent * pivot, extent * (1.0f - pivot)};
}

Rect RectTransform::WorldRect() const {
    return Affine::Flatten(Object().WorldMatrix()).Bounds(LocalRect());
}

Rect RectTransform::ScreenRect() const {
    return Canvas::RootOf(Object()).WorldToScreen().Bounds(WorldRect());
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return Object().InverseTransformPoint(Canvas::RootOf(Object()).ScreenToWorld(screenPoint));
}

Rect RectTransform::AnchoredArea() const {
    const Rect preset = FractionsOf(anchor);
    const Rect parent = ParentRect(Object());
    // Margins also apply to an anchor without extent: 20 on both sides of a point give an area of
    // -40, which `size` has to make up for.
    return {parent.min + parent.Size() * anchorMin.value_or(preset.min) + Vector2(margin[0], margin[3]),
            parent.min + parent.Size() * anchorMax.value_or(preset.max) - Vector2(margin[2], margin[1])};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect area = AnchoredArea();
    // On a stretched axis this moves with the pivot; on a point anchor without margins it is the
    // point itself.
    return area.min + area.Size() * pivot;
}

} // namespace Engine

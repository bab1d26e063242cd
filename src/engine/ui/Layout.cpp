/*
 * Measures and places the children of a layout group row by row, and fits rectangles to what the
 * widgets on their object prefer. One row walk serves both measuring and arranging, so the two
 * agree on row breaks and spacing. Item sizes are read as they stand, so they must be settled
 * before the group is measured or arranged.
 */
#include "engine/ui/Layout.h"

namespace Engine {

using Row = std::span<RectTransform* const>;

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : Object().Children()) {
        RectTransform* rect = child->IsActiveSelf() ? RectTransform::Find(*child) : nullptr;
        const auto* element = rect ? child->TryGet<LayoutElement>() : nullptr;
        if (rect && !(element && element->ignoreLayout))
            items.push_back(rect);
    }
    return items;
}

template <class Visit>
Vector2 LayoutGroup::ForEachRow(Visit visit) const {
    const std::vector<RectTransform*> items = Items();
    // At least 1, or the loop below would not advance when `columns` is 0.
    const std::size_t perRow = std::max<std::size_t>(ItemsPerRow(items.size()), 1);
    // Starting at minus one spacing cancels the one that is added before the first row; widths do
    // the same. Three items of 10 with a spacing of 5 give -5 + 15 + 15 + 15 = 40.
    Vector2 total{0, items.empty() ? 0 : -spacing};
    for (std::size_t first = 0; first < items.size(); first += perRow) {
        const Row row = Row(items).subspan(first, std::min(perRow, items.size() - first));
        Vector2 rowSize{-spacing, 0};
        for (const RectTransform* item : row) {
            const Vector2 size = item->Size();
            rowSize = {rowSize.x + spacing + size.x, std::max(rowSize.y, size.y)};
        }
        visit(row, rowSize);
        total = {std::max(total.x, rowSize.x), total.y + spacing + rowSize.y};
    }
    return total;
}

std::optional<float> LayoutGroup::PreferredLength(int axis) const {
    return ForEachRow([](Row, Vector2) {})[axis] + padding[axis] + padding[axis + 2];
}

void LayoutGroup::Arrange() {
    const Rect box = Transform().LocalRect();
    // Padding runs left, top, right, bottom while y points up, so the bottom entry belongs to
    // `min`.
    const Rect inner{box.min + Vector2(padding[0], padding[3]), box.max - Vector2(padding[2], padding[1])};
    const Vector2 align = FractionsOf(alignment).Center();
    // The rows must be measured first to know the spare height. With 100 inside and rows of 60,
    // centring starts 20 below the top; top alignment starts at it.
    float top = inner.max.y - (inner.Size().y - ForEachRow([](Row, Vector2) {}).y) * (1 - align.y);
    ForEachRow([&](Row row, Vector2 rowSize) {
        float left = inner.min.x + (inner.Size().x - rowSize.x) * align.x;
        for (RectTransform* item : row) {
            const Vector2 size = item->Size();
            // `SetCorner` wants the bottom left corner, hence the step down by the row's height.
            // Items lower than their row are aligned within it.
            item->SetCorner({left, top - rowSize.y + (rowSize.y - size.y) * align.y});
            left += size.x + spacing;
        }
        top -= rowSize.y + spacing;
    });
}

void ContentSizeFitter::Fit() {
    RectTransform& rect = Transform();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? fitWidth : fitHeight))
            continue;
        for (const auto& component : Object().Components()) {
            const auto* widget = Cast<const IWidget>(component.get());
            // A widget without a preference leaves the size alone; if several have one, the last
            // holds.
            if (const auto length = widget ? widget->PreferredLength(axis) : std::nullopt)
                rect.SetSize(axis, *length);
        }
    }
}

} // namespace Engine

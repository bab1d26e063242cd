#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Places its active children in order, from the top left. They keep their own sizes.
class LayoutGroup : public Widget {
public:
    float spacing = 0;
    /// Left, top, right, bottom.
    Vector4 padding{0};
    /// Where the children go when they leave room.
    Anchor alignment = Anchor::Center;

    /// The children that it places.
    std::vector<RectTransform*> Items() const;

    std::optional<float> PreferredLength(int axis) const override;
    void Arrange() override;

protected:
    /// How many of `count` items stand side by side.
    virtual std::size_t ItemsPerRow(std::size_t count) const = 0;

private:
    /// Calls `visit` with each row's items and size, and gives the size of them all.
    template <class Visit>
    Vector2 ForEachRow(Visit visit) const;

    DESCRIBE(LayoutGroup, (Widget), spacing, padding, alignment)
};

class HorizontalLayoutGroup final : public LayoutGroup {
    std::size_t ItemsPerRow(std::size_t count) const override { return count; }

    DESCRIBE(HorizontalLayoutGroup, (LayoutGroup))
};

class VerticalLayoutGroup final : public LayoutGroup {
    std::size_t ItemsPerRow(std::size_t) const override { return 1; }

    DESCRIBE(VerticalLayoutGroup, (LayoutGroup))
};

class GridLayoutGroup final : public LayoutGroup {
public:
    std::size_t columns = 3;

private:
    std::size_t ItemsPerRow(std::size_t) const override { return columns; }

    DESCRIBE(GridLayoutGroup, (LayoutGroup), columns)
};

class LayoutElement final : public Component {
public:
    /// The layout group above leaves the object where it is.
    bool ignoreLayout = false;

    DESCRIBE(LayoutElement, (Component), ignoreLayout)
};

/// Sizes its rectangle to the layout group or the label on its object.
class ContentSizeFitter final : public Widget {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    void Fit() override;

    DESCRIBE(ContentSizeFitter, (Widget), fitWidth, fitHeight)
};

} // namespace Engine

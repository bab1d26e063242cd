#pragma once

#include "engine/render/TextBlock.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Text on a canvas, wrapped and aligned in its rectangle. It lets the pointer through.
class UILabel final : public Widget, public TextBlock {
public:
    Color color{0, 0, 0};
    /// Where a second copy is drawn behind it in the outline's colour, in ems.
    Vector2 shadowOffset{0};

    /// The width is that of the text unwrapped, the height that of the text wrapped as it is now.
    std::optional<float> PreferredLength(int axis) const override;
    void Draw(QuadBatch& batch, const Rect& box, const WidgetState& state) const override;

    DESCRIBE(UILabel, (Widget, TextBlock), color, shadowOffset)
};

} // namespace Engine

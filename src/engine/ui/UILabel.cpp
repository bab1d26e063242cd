/*
 * Measures and draws a label's text, with the shadow drawn first so that the text lies on top.
 */
#include "engine/ui/UILabel.h"

namespace Engine {

std::optional<float> UILabel::PreferredLength(int axis) const {
    return axis == 0 ? std::ceil(PreferredSize().x) : PreferredSize(Transform().Size().x).y;
}

void UILabel::Draw(QuadBatch& batch, const Rect& box, const WidgetState& state) const {
    const Color tinted = state.Tinted(color);
    if (shadowOffset != Vector2(0)) {
        // Ems become units through the laid-out font size: 0.1 at size 20 shifts by 2.
        const Affine shifted = state.toScreen * Affine{.origin = shadowOffset * LayoutIn(box.Size()).fontSize};
        DrawText(batch, shifted, box, {outlineColor.r, outlineColor.g, outlineColor.b, tinted.a});
    }
    DrawText(batch, state.toScreen, box, tinted);
}

} // namespace Engine

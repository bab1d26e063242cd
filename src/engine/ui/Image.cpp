/*
 * Adds a sprite, or a plain coloured rectangle when there is none, to the quad batch. Drawing
 * first settles where the whole picture lies and then which part of it shows. A partly filled
 * sprite keeps its full layout and is clipped, while a plain rectangle is itself cut short.
 */
#include "engine/ui/Image.h"

namespace Engine {

std::optional<float> Image::PreferredLength(int axis) const {
    return sprite && sprite->border == Vector4(0) ? std::optional(sprite->DesignSize()[axis]) : std::nullopt;
}

void Image::Draw(QuadBatch& batch, const Rect& box, const WidgetState& state) const {
    const Color tinted = state.Tinted(color);
    if (tinted.a <= 0 || fillAmount <= 0)
        return;
    if (!sprite)
        return batch.Add(nullptr, state.toScreen, FilledPart(box), tinted);

    const Rect picture = PictureRect(box);
    std::optional<QuadBatch::Clip> clip;
    // A `Cover` picture can be larger than the box, so there the fill is measured on the box.
    if (fillAmount < 1 || mode == ImageMode::Cover)
        clip.emplace(batch, state.toScreen.Bounds(FilledPart(mode == ImageMode::Cover ? box : picture)));

    const bool isSliced = mode == ImageMode::Auto && sprite->border != Vector4(0);
    const SpriteDrawMode drawMode = mode == ImageMode::Tiled ? SpriteDrawMode::Tiled
                                    : isSliced               ? SpriteDrawMode::Sliced
                                                             : SpriteDrawMode::Simple;
    sprite->Draw(batch, state.toScreen, picture, tinted, drawMode, pixelScale / sprite->scale);
}

Rect Image::PictureRect(const Rect& box) const {
    if (mode == ImageMode::Pivoted)
        return {box.Center() + sprite->Bounds().min * pixelScale, box.Center() + sprite->Bounds().max * pixelScale};
    if (mode != ImageMode::Fit && mode != ImageMode::Cover)
        return box;
    // With a box of 200 by 100 and a sprite of 100 by 100 the ratios are 2 and 1. `Fit` takes 1
    // and gives 100 by 100; `Cover` takes 2 and gives 200 by 200, which is 50 too much above and
    // below.
    const Vector2 ratio = box.Size() / sprite->DesignSize();
    const float scale = mode == ImageMode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vector2 half = sprite->DesignSize() * scale * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

Rect Image::FilledPart(Rect rect) const {
    const int axis = fillOrigin == FillOrigin::Left || fillOrigin == FillOrigin::Right ? 0 : 1;
    // At 0.25 of a width of 200, 150 is empty and comes off the side opposite the origin.
    const float empty = rect.Size()[axis] * (1 - std::min(fillAmount, 1.0f));
    if (fillOrigin == FillOrigin::Left || fillOrigin == FillOrigin::Bottom)
        rect.max[axis] -= empty;
    else
        rect.min[axis] += empty;
    return rect;
}

} // namespace Engine

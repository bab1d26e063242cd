/*
 * Places a sprite in its object's space; bounds and drawing mirror the same unflipped rectangle
 * about the pivot, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Rect SpriteRenderer::LocalBounds() const {
    return sprite ? Flip().Bounds(UnflippedBounds()) : Rect();
}

Rect SpriteRenderer::Bounds() const {
    return Affine::Flatten(Object().WorldMatrix()).Bounds(LocalBounds());
}

void SpriteRenderer::Draw(QuadBatch& batch, const Affine& toScreen) {
    if (sprite)
        sprite->Draw(batch, toScreen * Flip(), UnflippedBounds(), color, drawMode, 1 / sprite->pixelsPerUnit);
}

// Needs a sprite: both callers test for one first.
Rect SpriteRenderer::UnflippedBounds() const {
    if (drawMode == SpriteDrawMode::Simple)
        return sprite->Bounds();
    return {-sprite->pivot * size, (1.0f - sprite->pivot) * size};
}

} // namespace Engine

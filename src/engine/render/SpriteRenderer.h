#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    /// What it covers in its object's space; a point without a sprite.
    Rect LocalBounds() const;
    /// What it covers in the world.
    Rect Bounds() const;

    void Draw(QuadBatch& batch, const Affine& toScreen) override;

    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In world units, for the sliced and tiled modes.
    Vector2 size{1, 1};

    DESCRIBE(SpriteRenderer, (Renderer), sprite, color, flipX, flipY, drawMode, size)

private:
    Rect UnflippedBounds() const;
    Affine Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
};

} // namespace Engine

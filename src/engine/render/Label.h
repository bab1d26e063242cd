#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextBlock.h"

namespace Engine {

/// Text in the world. Its `fontSize` and `size` are in its object's units.
class Label final : public Renderer, public TextBlock {
public:
    Label() { fontSize = 0.5f; }

    void Draw(QuadBatch& batch, const Affine& toScreen) override {
        DrawText(batch, toScreen, {-pivot * size, (1.0f - pivot) * size}, color);
    }

    Color color{0, 0, 0};
    /// The box that the text is wrapped and aligned in.
    Vector2 size{4, 1};
    /// Where in the box the object is, as a share from the bottom left corner.
    Vector2 pivot{0.5f, 0.5f};

    DESCRIBE(Label, (Renderer, TextBlock), color, size, pivot)
};

} // namespace Engine

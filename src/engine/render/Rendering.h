#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Turns the open scenes into a frame.
class Rendering : public Ambient<Rendering> {
public:
    Rendering() = default;
    ~Rendering();

    /// Shows the frame in the window, if anybody can see it and it differs from what the window shows.
    void Present();
    /// Draws the frame as things stand and reads it back.
    Pixels Capture();
    /// The frame's quads, without touching the graphics device. Good until the next frame.
    const QuadBatch& BuildBatch();

    /// Fired after the world is drawn, for what lies over it in screen pixels.
    Event<QuadBatch&> overlays;

private:
    /// A renderer, or a sorting group with its members at `[firstMember, endMember)` of `items`.
    struct Item {
        Sortable::Rank rank;
        std::size_t sequence;
        Renderer* renderer = nullptr;
        Affine toWorld;
        std::size_t firstMember = 0;
        std::size_t endMember = 0;
    };

    void Collect(const SceneObject& object, const Matrix& parentToWorld);
    Item CloseGroup(std::size_t firstOpen, Sortable::Rank rank, std::size_t sequence);
    void Emit(const Item& item, const Affine& worldToScreen);
    /// True when the frame was drawn, false when the screen showed it already.
    bool Submit();

    /// The items of the groups that the walk is inside of.
    std::vector<Item> open;
    std::vector<Item> items;
    std::size_t nextSequence = 0;
    Color background;
    QuadBatch batch;
    std::vector<DrawCommand> commands;
    std::shared_ptr<DiscardedTextures> discarded = std::make_shared<DiscardedTextures>();
    ResidentTextures resident{discarded};
};

} // namespace Engine

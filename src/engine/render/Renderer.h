#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/scene/Component.h"

namespace Engine {

/// From back to front.
enum class SortingLayer { Default, UI };
BOOST_DESCRIBE_ENUM(SortingLayer, Default, UI)

/// Something with a place in the drawing order: by layer, then by order, then as it comes in the hierarchy.
class Sortable : public Component {
public:
    using Rank = std::pair<SortingLayer, int>;

    Rank SortingRank() const { return {sortingLayer, sortingOrder}; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    DESCRIBE(Sortable, (Component), sortingLayer, sortingOrder)
};

/// Makes the renderers on and below its object one item in the drawing order; their own orders count only among
/// themselves. Groups nest.
class SortingGroup final : public Sortable {
    DESCRIBE(SortingGroup, (Sortable))
};

/// Draws in the world, through the main camera.
class Renderer : public Sortable {
public:
    /// `toScreen` takes the object's own space to screen pixels. Must not change the scene.
    virtual void Draw(QuadBatch& batch, const Affine& toScreen) = 0;

    DESCRIBE(Renderer, (Sortable))
};

} // namespace Engine

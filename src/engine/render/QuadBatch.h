#pragma once

#include <array>
#include <memory>

#include "engine/device/Graphics.h"
#include "engine/render/Affine.h"

namespace Engine {

class Texture;

/// The quads of one frame in drawing order. Neighbours with the same texture and clip become one draw call, and what
/// lies outside the screen or the clip is dropped. A null texture is plain colour.
class QuadBatch {
public:
    struct Run {
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;
        std::size_t quadCount = 0;
    };
    using Corners = std::array<Vector2, 4>;

    /// Texture coordinates count from the picture's top left, so `min` (the bottom left corner) has the larger v.
    static constexpr Rect WholeTexture{{0, 1}, {1, 0}};

    /// Empties the batch and keeps its memory.
    void Begin(Vector2 screenSize);

    void Add(const std::shared_ptr<Texture>& texture, const Affine& toScreen, const Rect& rect, Color color,
             const Rect& uv = WholeTexture);
    /// Any convex quad, in screen pixels, going round it. Repeat a corner for a triangle.
    void Add(const std::shared_ptr<Texture>& texture, const Corners& corners, const Corners& uv, Color color);

    /// Whether anything inside these screen bounds could be seen.
    bool IsVisible(const Rect& bounds) const { return Overlap(bounds, clip.value_or(screen)); }

    /// Cuts whatever is added during its life to a rectangle of the screen. Clips nest.
    class Clip {
    public:
        Clip(QuadBatch& batch, const Rect& area);
        ~Clip() { batch.clip = outer; }
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        QuadBatch& batch;
        std::optional<Rect> outer;
    };

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Run> Runs() const { return runs; }

private:
    Rect screen;
    std::optional<Rect> clip;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

} // namespace Engine

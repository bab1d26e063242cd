/*
 * Collects quads as four vertices each, in the order added, beside runs that count the
 * neighbouring quads sharing a texture and clip. Readers must walk the vertices by those counts,
 * as a run stores no offset.
 */
#include "engine/render/QuadBatch.h"

namespace Engine {
namespace {

QuadBatch::Corners CornersOf(const Rect& rect) {
    // Positions and texture coordinates both come through here, so their corners pair up by index.
    return {rect.min, Vector2(rect.max.x, rect.min.y), rect.max, Vector2(rect.min.x, rect.max.y)};
}

} // namespace

void QuadBatch::Begin(Vector2 screenSize) {
    screen = {{}, screenSize};
    vertices.clear();
    runs.clear();
}

void QuadBatch::Add(const std::shared_ptr<Texture>& texture, const Affine& toScreen, const Rect& rect, Color color,
                    const Rect& uv) {
    Corners corners = CornersOf(rect);
    for (Vector2& corner : corners)
        corner = toScreen(corner);
    Add(texture, corners, CornersOf(uv), color);
}

void QuadBatch::Add(const std::shared_ptr<Texture>& texture, const Corners& corners, const Corners& uv, Color color) {
    Rect bounds{corners[0], corners[0]};
    for (const Vector2 corner : corners)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    const Pixel tint = Pixel::From(color);
    // Left before the runs are touched, so an unseen quad doesn't split a run in two.
    if (tint.a == 0 || !IsVisible(bounds))
        return;

    if (runs.empty() || runs.back().texture != texture || runs.back().clip != clip)
        runs.push_back({texture, clip});
    ++runs.back().quadCount;
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices.push_back({corners[i], uv[i], tint});
}

QuadBatch::Clip::Clip(QuadBatch& batch, const Rect& area) : batch(batch), outer(batch.clip) {
    const Rect limit = outer.value_or(batch.screen);
    // An area wholly outside the outer clip shrinks to zero size at its edge instead of turning
    // inside out.
    const Vector2 min = glm::clamp(area.min, limit.min, limit.max);
    batch.clip = Rect{min, glm::clamp(area.max, min, limit.max)};
}

} // namespace Engine

#pragma once

#include <unordered_set>

#include "platform/Prelude.h"

namespace Platform {

/// Where the game's screen lies in the framebuffer, from its bottom left corner.
struct Viewport {
    PixelSize origin{};
    PixelSize size{};

    bool operator==(const Viewport&) const = default;
};

/// Draws with the OpenGL ES 3 context that is current, into the framebuffer that is bound.
class GlGraphics final : public Graphics {
public:
    GlGraphics();
    ~GlGraphics() override;

    TextureId CreateTexture(std::span<const Pixels> levels, TextureFormat format) override;
    void UpdateTexture(TextureId texture, PixelSize topLeft, const Pixels& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const DrawList& list) override;
    Pixels ReadPixels() override;

    Viewport viewport;

private:
    /// Into the bound texture, all four channels or only alpha.
    static void Upload(bool alphaOnly, int level, PixelSize topLeft, const Pixels& pixels);
    void ReserveIndices(std::size_t quadCount);
    void Clip(const std::optional<Rect>& clip) const;

    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int screenSizeUniform = 0;
    std::size_t indexedQuads = 0;
    TextureId white{};
    /// The textures that keep only their pixels' alpha.
    std::unordered_set<unsigned> coverage;
};

} // namespace Platform

#pragma once

#include <unordered_map>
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
    bool Draw(const DrawList& list) override;
    void Invalidate() override { shown.reset(); }
    Pixels ReadPixels() override;

    Viewport viewport;

    /// How much of a picture lets nothing through: all of it, or enough to draw first.
    enum class Opacity { Whole, Part };

private:
    /// Quads of one command that are equally opaque.
    struct Piece {
        const DrawCommand* command = nullptr;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        /// Empty when the quads are drawn only blended.
        std::optional<Opacity> opacity;
    };

    /// Into the bound texture, all four channels or only alpha.
    static void Upload(bool alphaOnly, int level, PixelSize topLeft, const Pixels& pixels);
    /// A linked shader program and where its uniforms are.
    struct Program {
        explicit Program(unsigned name);

        unsigned name = 0;
        int screenSize = 0;
        int depthStep = 0;
    };

    /// Draws the next quads of a list of `quadCount` with `program`.
    void Use(const Program& program, std::size_t quadCount) const;
    void ReserveIndices(std::size_t quadCount);
    /// Cuts the commands into `pieces`.
    void Split(const DrawList& list);
    void DrawPiece(const Piece& piece) const;
    void Clip(const std::optional<Rect>& clip) const;

    /// A copy of the list that the screen shows.
    struct Shown {
        Viewport viewport;
        Color background;
        std::vector<Vertex> vertices;
        std::vector<DrawCommand> commands;

        bool Shows(const Viewport& on, const DrawList& list) const;
    };

    /// Draws every pixel, blended; `opaque` draws only those that let nothing through.
    Program blended;
    Program opaque;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedQuads = 0;
    TextureId white{};
    /// The textures with opaque pixels enough; the others are missing.
    std::unordered_map<unsigned, Opacity> opacities;
    std::vector<Piece> pieces;
    /// Empty when what the screen shows is not known.
    std::optional<Shown> shown;
    /// The textures that keep only their pixels' alpha.
    std::unordered_set<unsigned> coverage;
};

} // namespace Platform

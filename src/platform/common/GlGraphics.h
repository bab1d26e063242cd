#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/Prelude.h"
#include "platform/common/GlCells.h"
#include "platform/common/GlCoverage.h"

namespace Platform {

/// Where the game's screen lies in the framebuffer, from its bottom left corner.
struct Viewport {
    PixelSize origin{};
    PixelSize size{};

    bool operator==(const Viewport&) const = default;
};

/// Draws with the OpenGL ES 3 context that is current, into a framebuffer of its own that keeps each frame, so that
/// the next draws again only where it differs.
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
    /// Into the window's framebuffer, which a swap leaves undefined: the frame last drawn, and black beside it.
    void CopyToWindow() const;

    Viewport viewport;

private:
    /// Quads of one command that are equally opaque.
    struct Piece {
        const DrawCommand* command = nullptr;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        Opacity opacity = Opacity::Blended;
    };

    /// What is known of a texture's pixels.
    struct Picture {
        Opacity opacity = Opacity::Blended;
        /// Empty when no quad of the picture is worth cutting.
        std::optional<Cells> cells;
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

    void ReserveIndices(std::size_t quadCount);
    /// Cuts the commands into `pieces` of `vertices`, and the quads of partly opaque pictures along their cells.
    void Split(const DrawList& list);
    /// Leaves out the quads that nearer opaque ones hide, and the rows that they hide of upright ones.
    void LeaveOutHidden();
    /// Moves the edges of an upright quad, which can touch the pixels from `first` to before `end`, past the rows at
    /// its bottom and top that are covered.
    void TrimCovered(std::span<Vertex> corners, PixelSize first, PixelSize end) const;
    /// Draws `piece` with the program in use, if any of its quads lies in the damage.
    void DrawPiece(const Piece& piece) const;
    /// Scissors to the part of `clip` that is damaged.
    void Clip(const std::optional<Rect>& clip) const;
    /// Gives the framebuffer the viewport's size.
    void Fit();

    /// A copy of the list that the screen shows.
    struct Shown {
        Viewport viewport;
        Color background;
        std::vector<Vertex> vertices;
        std::vector<DrawCommand> commands;

        DrawList List() const { return {background, vertices, commands}; }
    };
    /// One quad of a list, and what it is drawn with.
    struct Quad {
        const DrawCommand* command = nullptr;
        std::span<const Vertex> corners;

        bool operator==(const Quad& other) const;
    };
    /// Into `damages`, the whole pixels where `list` would not draw what the screen shows.
    void FindDamage(const DrawList& list);
    /// Draws `list` again where it is damaged.
    void Repaint(const DrawList& list) const;

    /// Draws every pixel of a quad; `opaquePixels` only those that let nothing through.
    Program everyPixel;
    Program opaquePixels;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedQuads = 0;
    TextureId white{};
    /// The textures whose pixels are known; the others are drawn blended.
    std::unordered_map<unsigned, Picture> pictures;
    std::vector<Vertex> vertices;
    std::vector<Piece> pieces;
    Coverage covered;

    /// Empty when what the screen shows is not known.
    std::optional<Shown> shown;
    /// The textures made, changed or destroyed since the last frame: what they show may differ.
    std::unordered_set<unsigned> changed;
    /// What `Damage` compares, kept for their memory.
    std::vector<Quad> drawing;
    std::vector<Quad> showing;
    /// Where the frame being drawn differs from the last, in a few areas, and the one being drawn.
    std::vector<Rect> damages;
    Rect damage;
    unsigned framebuffer = 0;
    unsigned colourTexture = 0;
    unsigned depthBuffer = 0;
    PixelSize framebufferSize{};
    /// The textures that keep only their pixels' alpha.
    std::unordered_set<unsigned> coverage;
};

} // namespace Platform

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Prelude.h"

namespace Platform {

/// How much of a picture, or of a part of it, lets nothing through: nothing is drawn where it is clear, and its
/// opaque pixels are drawn first where they are enough.
enum class Opacity : std::uint8_t { Clear, Blended, Part, Whole };

/// A picture as grids of square cells, each known as clear or opaque only where every texel that sampling inside
/// it can read is.
struct Cells {
    /// Each of the finest levels in cells of this many of its texels, for quads that read it or a finer one.
    static constexpr int Texels = 32;

    struct Grid {
        /// Of the finest level.
        int texels = Texels;
        PixelSize count;
        /// Row by row.
        std::vector<Opacity> opacities;
    };

    PixelSize texels;
    int levelCount = 1;
    std::vector<Grid> byLevel;
};

/// Of the whole picture.
Opacity OpacityOf(const Pixels& picture);

/// Empty when the picture is too small to cut, or when no cell of it is clear or opaque.
std::optional<Cells> CellsOf(std::span<const Pixels> levels);

/// Whether the quad's edges lie along the screen's rows and columns, each corner on them exactly.
bool IsUpright(std::span<const Vertex> corners);

/// A quad cut along the cells of its picture into parts as opaque as the cells that they cover, leaving out the clear
/// ones. Parts that meet share the corners where they do, computed alike, so that no pixel of the border between them
/// is drawn twice or missed.
struct Cut {
    /// The parts by their opacity.
    std::array<std::vector<Vertex>, 4> quads;

    /// False when the quad is better drawn whole: unevenly tinted, not a parallelogram along the picture's rows and
    /// columns, drawn far smaller than its picture, or where the parts cost more than they save.
    bool Make(std::span<const Vertex> corners, const Cells& cells, Opacity whole);

private:
    /// Cells of one opacity side by side in a row, from `first` to before `end`.
    struct Run {
        std::size_t first = 0;
        std::size_t end = 0;
        Opacity opacity = Opacity::Clear;

        bool operator==(const Run&) const = default;
    };

    std::vector<Run> runs;
    /// The runs of the row before, and where their parts are in `quads`.
    std::vector<Run> above;
    std::vector<std::size_t> placed;
};

} // namespace Platform

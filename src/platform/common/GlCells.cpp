#include "platform/common/GlCells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ranges>

namespace Platform {
namespace {

/// Drawing the opaque pixels first costs a second pass over them, which pays when they are half of what is drawn.
Opacity OpacityOf(std::ptrdiff_t opaque, std::ptrdiff_t all) {
    return opaque == all ? Opacity::Whole : opaque * 2 >= all ? Opacity::Part : Opacity::Blended;
}

std::ptrdiff_t OpaqueIn(std::span<const Pixel> pixels) {
    return std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

/// Mipmaps past the first few are read only by quads drawn far smaller than their picture, which stay whole.
constexpr std::size_t CutLevels = 3;

/// The texels of a level `size` wide that bilinear sampling can read for samples from `from` to `to` texels of the
/// finest level, `finest` wide: the two nearest each sample, with room for the rounding of where samples lie.
std::pair<int, int> Footprint(int from, int to, int finest, int size) {
    constexpr double Room = 1.0 / 16;
    const double scale = double(size) / finest;
    const auto clamp = [size](double texel) { return std::clamp(static_cast<int>(std::floor(texel)), 0, size - 1); };
    return {clamp(from * scale - 0.5 - Room), clamp(to * scale - 0.5 + Room) + 1};
}

struct Seen {
    bool isClear = true;
    bool isOpaque = true;
};

Seen SeenIn(const Pixels& level, std::pair<int, int> columns, std::pair<int, int> rows) {
    // The bits set in any texel and in all of them, row by row, which compilers do many texels at a time.
    std::uint32_t any = 0;
    std::uint32_t all = ~std::uint32_t{};
    const int last = std::min(columns.second, level.size.x - 1);
    for (int row = rows.first; row <= std::min(rows.second, level.size.y - 1); ++row) {
        for (const Pixel pixel : std::span(&level.At(columns.first, row), std::size_t(last - columns.first + 1))) {
            any |= std::bit_cast<std::uint32_t>(pixel);
            all &= std::bit_cast<std::uint32_t>(pixel);
        }
        if (any != 0 && std::bit_cast<Pixel>(all).a != 255)
            break;
    }
    return {any == 0, std::bit_cast<Pixel>(all).a == 255};
}

/// Where a quad's edge from texel `from` to texel `to` of a picture `count` cells of `cellTexels` across crosses their
/// borders, as fractions of the edge from 0 to 1, and the cell between each two.
struct Axis {
    std::vector<float> cuts{0};
    std::vector<int> cells;

    Axis(float from, float to, int cellTexels, int count) {
        // A sliver of a cell beside the last is too thin for a sample in it to read anything that the last does not.
        constexpr float Sliver = 1.0f / 32;
        for (int border = 1; border < count; ++border)
            if (const float texel = float(border * cellTexels);
                texel > std::min(from, to) + Sliver && texel < std::max(from, to) - Sliver)
                cuts.push_back((texel - from) / (to - from));
        cuts.push_back(1);
        std::ranges::sort(cuts);
        for (std::size_t cut = 0; cut + 1 < cuts.size(); ++cut) {
            const float middle = from + (to - from) * (cuts[cut] + cuts[cut + 1]) / 2;
            cells.push_back(std::clamp(static_cast<int>(std::floor(middle / cellTexels)), 0, count - 1));
        }
    }
};

} // namespace

Opacity OpacityOf(const Pixels& picture) {
    if (std::ranges::all_of(picture.data, [](Pixel pixel) { return pixel == Pixel{}; }))
        return Opacity::Clear;
    return OpacityOf(OpaqueIn(picture.data), std::ssize(picture.data));
}

std::optional<Cells> CellsOf(std::span<const Pixels> levels) {
    const Pixels& finest = levels.front();
    const auto countOf = [&](int texels) { return (finest.size + texels - 1) / texels; };
    const auto cellAt = [&](int texels, PixelSize cell) {
        const PixelSize from = cell * texels;
        return std::pair(from, glm::min(from + texels, finest.size));
    };
    const PixelSize fine = countOf(Cells::Texels);
    if (fine.x * fine.y < 2)
        return std::nullopt;
    // The opaque texels of each of the smallest cells.
    std::vector<std::ptrdiff_t> opaque(std::size_t(fine.x) * fine.y);
    for (int row = 0; row < finest.size.y; ++row)
        for (int column = 0; column < fine.x; ++column) {
            const auto [from, to] = cellAt(Cells::Texels, {column, row / Cells::Texels});
            opaque[std::size_t(row / Cells::Texels) * fine.x + column] +=
                OpaqueIn(std::span(&finest.At(from.x, row), std::size_t(to.x - from.x)));
        }
    // What each level shows in cells of as many of its own texels as the finest's have: a larger cell shows what
    // the cells that it holds do.
    std::vector<std::vector<Seen>> seen;
    for (const Pixels& level : levels.first(std::min(levels.size(), CutLevels))) {
        const int texels = Cells::Texels << seen.size();
        const PixelSize count = countOf(texels);
        std::vector<Seen>& cells = seen.emplace_back();
        for (int row = 0; row < count.y; ++row)
            for (int column = 0; column < count.x; ++column) {
                const auto [from, to] = cellAt(texels, {column, row});
                cells.push_back(SeenIn(level, Footprint(from.x, to.x, finest.size.x, level.size.x),
                                       Footprint(from.y, to.y, finest.size.y, level.size.y)));
            }
    }
    Cells cells{finest.size, int(levels.size()), {}};
    for (std::size_t read = 0; read < seen.size(); ++read) {
        const int texels = Cells::Texels << read;
        Cells::Grid& grid = cells.byLevel.emplace_back(Cells::Grid{texels, countOf(texels), {}});
        for (int row = 0; row < grid.count.y; ++row) {
            for (int column = 0; column < grid.count.x; ++column) {
                // Clear or opaque at every level up to the one read, and its opaque texels.
                Seen all;
                std::ptrdiff_t opaqueTexels = 0;
                for (std::size_t level = 0; level <= read; ++level) {
                    const int span = 1 << (read - level);
                    const PixelSize count = countOf(Cells::Texels << level);
                    for (int y = row * span; y < std::min((row + 1) * span, count.y); ++y)
                        for (int x = column * span; x < std::min((column + 1) * span, count.x); ++x) {
                            const std::size_t cell = std::size_t(y) * count.x + x;
                            all = {all.isClear && seen[level][cell].isClear,
                                   all.isOpaque && seen[level][cell].isOpaque};
                            if (level == 0)
                                opaqueTexels += opaque[cell];
                        }
                }
                const auto [from, to] = cellAt(texels, {column, row});
                // Blended, after its own opaque pixels if they are enough, even if they are all that it has: a sample
                // may read the clearer texels around them.
                const Opacity mixed = OpacityOf(opaqueTexels, std::ptrdiff_t(to.x - from.x) * (to.y - from.y));
                grid.opacities.push_back(all.isClear    ? Opacity::Clear
                                         : all.isOpaque ? Opacity::Whole
                                                        : std::min(mixed, Opacity::Part));
            }
        }
    }
    if (std::ranges::none_of(cells.byLevel.front().opacities,
                             [](Opacity opacity) { return opacity == Opacity::Clear || opacity == Opacity::Whole; }))
        return std::nullopt;
    return cells;
}

bool IsUpright(std::span<const Vertex> corners) {
    const auto& [p0, p1, p2, p3] =
        std::array{corners[0].position, corners[1].position, corners[2].position, corners[3].position};
    return (p0.y == p1.y && p3.y == p2.y && p0.x == p3.x && p1.x == p2.x) ||
           (p0.x == p1.x && p3.x == p2.x && p0.y == p3.y && p1.y == p2.y);
}

bool Cut::Make(std::span<const Vertex> corners, const Cells& cells, Opacity whole) {
    for (std::vector<Vertex>& part : quads)
        part.clear();
    const Vertex& origin = corners[0];
    if (!std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == origin.color; }))
        return false;
    const Vector2 texels(cells.texels);
    const glm::mat2 screen(corners[1].position - origin.position, corners[3].position - origin.position);
    const glm::mat2 picture((corners[1].uv - origin.uv) * texels, (corners[3].uv - origin.uv) * texels);
    // Both triangles of a parallelogram map the picture alike, as its parts do.
    const auto isNear = [](Vector2 point, Vector2 other) {
        return glm::all(glm::lessThanEqual(glm::abs(point - other), Vector2(1e-3f)));
    };
    if (!isNear(corners[2].position, origin.position + screen[0] + screen[1]) ||
        !isNear(corners[2].uv * texels, origin.uv * texels + picture[0] + picture[1]))
        return false;
    // The picture's axis along the quad's first edge.
    const int along = picture[0].y == 0 && picture[1].x == 0 ? 0 : 1;
    if (picture[0][1 - along] != 0 || picture[1][along] != 0)
        return false;
    const float area = std::abs(glm::determinant(screen));
    if (!(area >= 1) || glm::determinant(picture) == 0)
        return false;
    // The most texels a pixel that any way of choosing the mipmap by the derivatives of where samples lie makes of
    // the mapping; then the larger of the two nearest mipmaps by the shader's bias, or the finest when magnified.
    const glm::mat2 perPixel = picture * glm::inverse(screen);
    const float most =
        std::max(std::abs(perPixel[0].x) + std::abs(perPixel[0].y), std::abs(perPixel[1].x) + std::abs(perPixel[1].y));
    const int level =
        std::min(most <= 2 ? 0 : static_cast<int>(std::ceil(std::log2(most) + 1.0f / 16)) - 1, cells.levelCount - 1);
    if (level >= std::ssize(cells.byLevel))
        return false;
    const Cells::Grid& grid = cells.byLevel[std::size_t(level)];
    const Axis first(origin.uv[along] * texels[along], corners[1].uv[along] * texels[along], grid.texels,
                     grid.count[along]);
    const Axis second(origin.uv[1 - along] * texels[1 - along], corners[3].uv[1 - along] * texels[1 - along],
                      grid.texels, grid.count[1 - along]);
    const auto lerp = [](auto from, auto to, float by) { return by == 1 ? to : from + (to - from) * by; };
    // At fractions of the first edge and of the last.
    const auto at = [&](float onFirst, float onLast) {
        return Vertex{
            lerp(lerp(origin.position, corners[1].position, onFirst),
                 lerp(corners[3].position, corners[2].position, onFirst), onLast),
            lerp(lerp(origin.uv, corners[1].uv, onFirst), lerp(corners[3].uv, corners[2].uv, onFirst), onLast),
            origin.color};
    };
    // Upright on the screen, every corner of a border lies on it exactly, so parts may span cells of one opacity.
    const bool isUpright = IsUpright(corners);

    above.clear();
    // What the parts save: the passes over clear cells, and the blending of opaque ones.
    const float passes = whole == Opacity::Part ? 2 : 1;
    float saved = 0;
    for (std::size_t row = 0; row < second.cells.size(); ++row) {
        runs.clear();
        for (std::size_t column = 0; column < first.cells.size(); ++column) {
            PixelSize cell;
            cell[along] = first.cells[column];
            cell[1 - along] = second.cells[row];
            const Opacity opacity = grid.opacities[std::size_t(cell.y) * grid.count.x + cell.x];
            saved += area * (first.cuts[column + 1] - first.cuts[column]) * (second.cuts[row + 1] - second.cuts[row]) *
                     (opacity == Opacity::Clear   ? passes
                      : opacity == Opacity::Whole ? 1
                                                  : 0);
            if (isUpright && !runs.empty() && runs.back().opacity == opacity)
                ++runs.back().end;
            else
                runs.push_back({column, column + 1, opacity});
        }
        const float top = second.cuts[row];
        const float bottom = second.cuts[row + 1];
        if (isUpright && runs == above) {
            // The parts of the row before grow over this one.
            for (std::size_t run = 0; run < runs.size(); ++run) {
                if (runs[run].opacity == Opacity::Clear)
                    continue;
                Vertex* part = &quads[std::size_t(runs[run].opacity)][placed[run]];
                part[2] = at(first.cuts[runs[run].end], bottom);
                part[3] = at(first.cuts[runs[run].first], bottom);
            }
            continue;
        }
        placed.clear();
        for (const Run& run : runs) {
            std::vector<Vertex>& into = quads[std::size_t(run.opacity)];
            placed.push_back(into.size());
            if (run.opacity != Opacity::Clear)
                for (const auto& [column, side] :
                     {std::pair{run.first, top}, {run.end, top}, {run.end, bottom}, {run.first, bottom}})
                    into.push_back(at(first.cuts[column], side));
        }
        above = runs;
    }
    // Each part costs about as much as shading this many pixels.
    constexpr float PartPixels = 256;
    const std::size_t parts = (quads[1].size() + quads[2].size() + quads[3].size()) / 4;
    return saved >= (float(parts) - 1) * PartPixels;
}

} // namespace Platform

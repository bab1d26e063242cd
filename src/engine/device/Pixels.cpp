/*
 * Shrinks pictures by halving them again and again, either keeping each level of a picture held
 * whole or making one far level from rows fetched strip by strip. Both ways go through the same
 * two-by-two mean, which is what keeps their results equal texel for texel.
 */
#include "engine/device/Pixels.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

Pixels HalfOf(const Pixels& level) {
    Pixels half(glm::max(level.size / 2, 1));
    // Along a side of one pixel the step is 0, so the second sample repeats the first instead of
    // reading past the edge.
    const PixelSize step = glm::min(level.size - 1, 1);
    for (int row = 0; row < half.size.y; ++row) {
        for (int column = 0; column < half.size.x; ++column) {
            const int x = column * 2;
            const int y = row * 2;
            const std::array corners{level.At(x, y), level.At(x + step.x, y), level.At(x, y + step.y),
                                     level.At(x + step.x, y + step.y)};
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                // The added 2 rounds to nearest: 0, 0, 1 and 1 give (2 + 2) / 4 = 1, where plain
                // division would give 0.
                return std::uint8_t(
                    (corners[0].*channel + corners[1].*channel + corners[2].*channel + corners[3].*channel + 2) / 4);
            };
            half.At(column, row) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

} // namespace

std::vector<Pixels> WithMipmaps(Pixels picture) {
    std::vector<Pixels> levels;
    levels.push_back(std::move(picture));
    // With an empty side there is nothing for `HalfOf` to sample, so the picture is its own only
    // level.
    if (glm::any(glm::lessThan(levels.back().size, PixelSize(1))))
        return levels;
    while (levels.back().size != PixelSize(1))
        levels.push_back(HalfOf(levels.back()));
    return levels;
}

Pixels Halved(PixelSize size, int halvings, const std::function<void(int firstRow, Pixels& strip)>& readRows) {
    if (halvings <= 0 || glm::any(glm::lessThan(size, PixelSize(1)))) {
        Pixels whole(glm::max(size, 0));
        readRows(0, whole);
        return whole;
    }
    // A row of the mipmap is made from its own rows of the picture alone, as many as it halves, the odd ones at the
    // bottom left out; a picture shorter than that is one strip.
    const int tall = std::min(1 << std::min(halvings, 30), size.y);
    Pixels strip({size.x, tall});
    Pixels halved;
    // For 10 by 10 and two halvings `tall` is 4: strips start at rows 0 and 4, rows 8 and 9 are
    // not read, and the result is 2 by 2.
    for (int firstRow = 0; firstRow + tall <= size.y; firstRow += tall) {
        readRows(firstRow, strip);
        Pixels row = HalfOf(strip);
        for (int halving = 1; halving < halvings; ++halving)
            row = HalfOf(row);
        if (halved.data.empty())
            halved = Pixels({row.size.x, size.y / tall});
        std::ranges::copy(row.data, &halved.At(0, firstRow / tall));
    }
    return halved;
}

} // namespace Engine

#include "engine/device/Pixels.h"

#include <array>

namespace Engine {
namespace {

Pixels HalfOf(const Pixels& level) {
    Pixels half(glm::max(level.size / 2, 1));
    const PixelSize step = glm::min(level.size - 1, 1);
    for (int row = 0; row < half.size.y; ++row) {
        for (int column = 0; column < half.size.x; ++column) {
            const int x = column * 2;
            const int y = row * 2;
            const std::array corners{level.At(x, y), level.At(x + step.x, y), level.At(x, y + step.y),
                                     level.At(x + step.x, y + step.y)};
            const auto mean = [&](std::uint8_t Pixel::* channel) {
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
    if (glm::any(glm::lessThan(levels.back().size, PixelSize(1))))
        return levels;
    while (levels.back().size != PixelSize(1))
        levels.push_back(HalfOf(levels.back()));
    return levels;
}

} // namespace Engine

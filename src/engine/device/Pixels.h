#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

using PixelSize = glm::ivec2;

/// Eight bits a channel, alpha premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) {
        const float alpha = glm::clamp(color.a, 0.0f, 1.0f) * 255;
        const auto scaled = [alpha](float channel) {
            return static_cast<std::uint8_t>(glm::clamp(channel, 0.0f, 1.0f) * alpha + 0.5f);
        };
        return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
    }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Pixels {
    Pixels() = default;
    explicit Pixels(PixelSize size, Pixel fill = {}) : size(size), data(std::size_t(size.x) * size.y, fill) {}

    Pixel& At(int column, int row) { return data[std::size_t(row) * size.x + column]; }
    const Pixel& At(int column, int row) const { return data[std::size_t(row) * size.x + column]; }

    PixelSize size{};
    std::vector<Pixel> data;
};

/// `picture` followed by each of its mipmap levels down to one pixel: each pixel the mean of two by two of the level
/// above, an odd last row or column left out as OpenGL does. Made here, on any thread, because software OpenGL takes
/// far longer over glGenerateMipmap, on the main thread.
std::vector<Pixels> WithMipmaps(Pixels picture);

/// The mipmap `halvings` levels below a picture of `size`, texel for texel as `WithMipmaps` makes it, from strips of
/// the picture's rows that `readRows(firstRow, strip)` fills in turn: so that a picture sent only from a smaller
/// mipmap is never held at full size. With no halvings, one strip of the whole picture.
Pixels Halved(PixelSize size, int halvings, const std::function<void(int firstRow, Pixels& strip)>& readRows);

} // namespace Engine

#include <gmock/gmock.h>

#include "engine/device/Pixels.h"

namespace Engine {
namespace {

/// Channels that differ from texel to texel and round differently in every mean.
Pixels Speckled(PixelSize size) {
    Pixels picture(size);
    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < size.x; ++column) {
            const auto channel = [&](int seed) {
                return std::uint8_t((column * 37 + row * 91 + seed) * 2654435761u >> 24);
            };
            picture.At(column, row) = {channel(1), channel(2), channel(3), channel(4)};
        }
    return picture;
}

TEST(Pixels, AMipmapHalvedFromStripsOfRowsHasTheTexelsOfTheWholeChain) {
    // Odd sides, a side of one, and pictures shorter than a strip.
    const PixelSize sizes[] = {{1, 1}, {1, 9}, {9, 1}, {7, 5}, {64, 64}, {37, 130}, {130, 6}};
    for (const PixelSize size : sizes) {
        const Pixels picture = Speckled(size);
        const std::vector<Pixels> chain = WithMipmaps(picture);
        for (int halvings = 0; halvings <= 8; ++halvings) {
            int tallest = 0;
            const Pixels halved = Halved(size, halvings, [&](int firstRow, Pixels& strip) {
                tallest = std::max(tallest, strip.size.y);
                ASSERT_EQ(strip.size.x, size.x);
                std::copy_n(&picture.At(0, firstRow), strip.data.size(), strip.data.begin());
            });
            const Pixels& expected = chain[std::min(std::size_t(halvings), chain.size() - 1)];
            EXPECT_EQ(halved.size, expected.size) << size.x << "x" << size.y << " halved " << halvings;
            EXPECT_TRUE(halved.data == expected.data) << size.x << "x" << size.y << " halved " << halvings;
            // Never more of the picture at once than the rows of one texel of the mipmap.
            if (halvings > 0)
                EXPECT_LE(tallest, 1 << halvings) << size.x << "x" << size.y;
        }
    }
}

} // namespace
} // namespace Engine

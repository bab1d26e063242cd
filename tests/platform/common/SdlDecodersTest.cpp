#include <gmock/gmock.h>

#include "engine/device/Files.h"
#include "platform/common/SdlDecoders.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

TEST(SdlDecoders, APictureDecodedHalvedIsItsMipmap) {
    // Translucent, so that the halving comes after premultiplying; odd sides, so that rows and columns are left out.
    Pixels picture({45, 67});
    for (int row = 0; row < picture.size.y; ++row)
        for (int column = 0; column < picture.size.x; ++column)
            picture.At(column, row) = {std::uint8_t(column * 5), std::uint8_t(row * 3), std::uint8_t(column * row),
                                       std::uint8_t(255 - row * 2 - column)};
    const SdlDecoders decoders;
    const Testing::TempFolder folder;
    decoders.WritePng(picture, folder.Path() / "picture.png");
    const std::string bytes = Engine::Files::Read(folder.Path() / "picture.png");
    const std::vector<Pixels> chain = Engine::WithMipmaps(decoders.DecodePicture(bytes));
    for (const int halvings : {1, 2, 3, 6}) {
        const Pixels halved = decoders.DecodePicture(bytes, halvings);
        EXPECT_EQ(halved.size, chain[halvings].size) << halvings;
        EXPECT_TRUE(halved.data == chain[halvings].data) << halvings;
    }
    EXPECT_TRUE(decoders.ReadPicture(folder.Path() / "picture.png", 2).data == chain[2].data);
}

} // namespace
} // namespace Platform

/*
 * Checks the PNG decoder against other ways to get the same pixels. A picture decoded with
 * halvings has to equal, byte for byte, the level of the mipmap chain built from the whole
 * picture. Files of many kinds are written with libpng, in memory, and the expected pixels come
 * from SDL_image, or from the writer's own formula where SDL_image is no guide. Truncated and
 * altered files have to be refused with an exception.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <png.h>

#include "engine/device/Files.h"
#include "platform/common/SdlDecoders.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

TEST(SdlDecoders, APictureDecodedHalvedIsItsMipmap) {
    // Translucent, so that the halving comes after premultiplying; odd sides, so that rows and columns are left out.
    Pixels picture({45, 67});
    // Alpha runs from 255 down to 255 - 132 - 44 = 79, so no pixel is opaque but the first and
    // none is clear.
    for (int row = 0; row < picture.size.y; ++row)
        for (int column = 0; column < picture.size.x; ++column)
            picture.At(column, row) = {std::uint8_t(column * 5), std::uint8_t(row * 3), std::uint8_t(column * row),
                                       std::uint8_t(255 - row * 2 - column)};
    const SdlDecoders decoders;
    const Testing::TempFolder folder;
    decoders.WritePng(picture, folder.Path() / "picture.png");
    const std::string bytes = Engine::Files::Read(folder.Path() / "picture.png");
    // The chain starts from the decoded file and not from `picture`, so only the halving is under
    // test and not what writing does to the colours.
    const std::vector<Pixels> chain = Engine::WithMipmaps(decoders.DecodePicture(bytes));
    // Six halvings divide by 64, which is more than the width of 45, so this also covers a side
    // that cannot be halved any further.
    for (const int halvings : {1, 2, 3, 6}) {
        const Pixels halved = decoders.DecodePicture(bytes, halvings);
        EXPECT_EQ(halved.size, chain[halvings].size) << halvings;
        EXPECT_TRUE(halved.data == chain[halvings].data) << halvings;
    }
    EXPECT_TRUE(decoders.ReadPicture(folder.Path() / "picture.png", 2).data == chain[2].data);
}

struct PngKind {
    // One of libpng's PNG_COLOR_TYPE values; the depth is in bits for each sample, or for each
    // index into a palette.
    int colourType;
    int depth;
    bool isInterlaced = false;
    bool hasTransparentColour = false;
};

/// A PNG of `size` of that kind, its samples counting up from `seed`; one with a transparent colour has it first.
std::string WrittenPng(const PngKind& kind, PixelSize size, int seed) {
    // Every sample counts up, wrapping at its depth: rows whole bytes wide whatever the depth.
    const int channels = kind.colourType == PNG_COLOR_TYPE_RGBA         ? 4
                         : kind.colourType == PNG_COLOR_TYPE_RGB        ? 3
                         : kind.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                        : 1;
    // Rounds up to whole bytes: 37 pixels of 2 bits are 74 bits, and (74 + 7) / 8 = 10.
    const std::size_t rowBytes = (std::size_t(size.x) * channels * kind.depth + 7) / 8;
    std::vector<png_byte> image(rowBytes * size.y);
    for (std::size_t at = 0; at < image.size(); ++at)
        image[at] = png_byte(seed + at * 7 + at / rowBytes * channels);
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Appends what libpng writes to the string. The callback is a plain function pointer and
    // cannot capture, so the string reaches it through the io pointer.
    png_set_write_fn(
        png, &bytes,
        [](png_structp to, png_bytep data, std::size_t count) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), count);
        },
        nullptr);
    png_set_IHDR(png, info, size.x, size.y, kind.depth, kind.colourType,
                 kind.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // One entry for every index that the depth allows, so no sample points outside the palette.
    // The cap keeps a depth of 16 from asking for 65536 entries that only a palette picture would
    // use.
    const int entries = 1 << std::min(kind.depth, 8);
    std::vector<png_color> palette(entries);
    std::vector<png_byte> alphas(entries);
    for (int entry = 0; entry < entries; ++entry) {
        // The products wrap at a byte. Entry 0 gets alpha 0 and is clear, while others have
        // various opacities.
        palette[entry] = {png_byte(entry * 37), png_byte(255 - entry * 11), png_byte(entry * 5)};
        alphas[entry] = png_byte(entry * 53);
    }
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), entries);
        png_set_tRNS(png, info, alphas.data(), entries, nullptr);
    } else if (kind.hasTransparentColour) {
        // Takes the samples of the first pixel, so at least that pixel is clear. A byte is a whole
        // sample only at a depth of 8, which the kinds with a transparent colour have.
        png_color_16 transparent{.red = image[0], .green = image[1], .blue = image[2], .gray = image[0]};
        png_set_tRNS(png, info, nullptr, 0, &transparent);
    }
    // Writes the header along with palette and transparency, so those have to be set before.
    png_write_info(png, info);
    png_set_interlace_handling(png);
    std::vector<png_bytep> rows;
    // The pointers lead into `image`, which must not be resized before the rows are written.
    for (int row = 0; row < size.y; ++row)
        rows.push_back(&image[row * rowBytes]);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// What SDL_image makes of the bytes, premultiplied.
Pixels AsSdlImageReadsIt(const std::string& bytes) {
    // The stream reads straight from `bytes`, which has to stay alive until it is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* read = IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    // Gives the bytes in the order red, green, blue, alpha on any machine, which the copy into
    // Pixel needs.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    Pixels pixels({converted->w, converted->h});
    // Copied row by row, since a surface's pitch can be larger than the bytes of its pixels.
    for (int row = 0; row < converted->h; ++row)
        std::memcpy(&pixels.At(0, row), static_cast<const std::uint8_t*>(converted->pixels) + row * converted->pitch,
                    pixels.size.x * sizeof(Pixel));
    SDL_FreeSurface(converted);
    for (Pixel& pixel : pixels.data) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 is 1.506, and (384 + 127) / 255 gives
        // 2. Alpha is captured by copy, and alpha 0 clears the colour.
        const auto scaled = [alpha = pixel.a](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return pixels;
}

TEST(SdlDecoders, EveryKindOfPngDecodesWholeAndHalvedAsSdlImageReadsIt) {
    const SdlDecoders decoders;
    const std::vector<PngKind> kinds{
        {PNG_COLOR_TYPE_RGBA, 8},
        {PNG_COLOR_TYPE_RGB, 8},
        {PNG_COLOR_TYPE_RGB, 8, false, true},
        {PNG_COLOR_TYPE_RGBA, 16},
        {PNG_COLOR_TYPE_GRAY, 2},
        {PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {PNG_COLOR_TYPE_PALETTE, 4},
        {PNG_COLOR_TYPE_PALETTE, 8},
        // Read whole, after its last pass.
        {PNG_COLOR_TYPE_RGBA, 8, true},
        {PNG_COLOR_TYPE_PALETTE, 8, true},
    };
    for (const PngKind& kind : kinds) {
        // The seed depends on the kind, so different colour types start from different samples:
        // RGBA with a depth of 8 starts at 6 * 31 + 8 = 194.
        const std::string bytes = WrittenPng(kind, {37, 21}, kind.colourType * 31 + kind.depth);
        const std::vector<Pixels> chain = Engine::WithMipmaps(AsSdlImageReadsIt(bytes));
        // No halving compares the plain decoding; the others compare it with levels of the chain.
        for (const int halvings : {0, 1, 3}) {
            const Pixels decoded = decoders.DecodePicture(bytes, halvings);
            EXPECT_EQ(decoded.size, chain[halvings].size);
            EXPECT_TRUE(decoded.data == chain[halvings].data)
                << "colour type " << kind.colourType << ", depth " << kind.depth << ", halved " << halvings
                << (kind.isInterlaced ? ", interlaced" : "");
        }
    }
}

TEST(SdlDecoders, AGreyPngWithATransparentGreyIsClearOnlyWhereItIsThatGrey) {
    // SDL_image reads one in false colours.
    const SdlDecoders decoders;
    const PixelSize size{37, 21};
    const Pixels decoded = decoders.DecodePicture(WrittenPng({PNG_COLOR_TYPE_GRAY, 8, false, true}, size, 5));
    ASSERT_EQ(decoded.size, size);
    int clear = 0;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            const std::size_t at = std::size_t(row) * size.x + column;
            // Repeats the formula of WrittenPng for one channel and rows of 37 bytes, with seed 5.
            // Both wrap at a byte: column 36 of row 1 is 5 + 73 * 7 + 1 = 517, which is 5 again
            // and so clear.
            const auto grey = png_byte(5 + at * 7 + row);
            const Pixel expected = grey == 5 ? Pixel{} : Pixel{grey, grey, grey, 255};
            EXPECT_EQ(decoded.At(column, row), expected) << column << ", " << row;
            clear += grey == 5;
        }
    }
    // Makes sure that the grey comes back after the first pixel, or clearing that one alone would
    // pass.
    EXPECT_GT(clear, 1);
}

TEST(SdlDecoders, ABrokenPngIsRefusedWithAReason) {
    const SdlDecoders decoders;
    const std::string bytes = WrittenPng({PNG_COLOR_TYPE_RGBA, 8}, {64, 64}, 1);
    std::string corrupt = bytes;
    // The signature and header chunk take 33 bytes and the next chunk's length 4 more, so byte 40
    // is the last letter of that chunk's type. An exclusive or with a value other than zero is
    // sure to change it.
    corrupt[40] = char(corrupt[40] ^ 0x5a);
    // The header chunk ends at byte 33, so 30 bytes cut it short, while half of the file ends
    // among the rows.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"the rows end early", bytes.substr(0, bytes.size() / 2)},
        {"the header ends early", bytes.substr(0, 30)},
        {"a chunk is corrupt", corrupt},
    };
    for (const auto& [what, broken] : cases) {
        // Whole and halved decoding both have to refuse the file.
        for (const int halvings : {0, 2}) {
            try {
                decoders.DecodePicture(broken, halvings);
                // Reached only if nothing was thrown. An exception of another type is not caught
                // here and fails the test as well.
                ADD_FAILURE() << what << ": decoded";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), testing::StartsWith("Cannot decode the picture: ")) << what;
            }
        }
    }
}

} // namespace
} // namespace Platform

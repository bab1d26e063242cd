#include "platform/common/SdlDecoders.h"

#include <array>
#include <mutex>
#include <unordered_map>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>
#include <utf8proc.h>

#include "engine/device/Files.h"
#include "platform/common/Sdl.h"

namespace Platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr unsigned LargestSide = 8192;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8";

unsigned BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    unsigned value = 0;
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), count))
        value = value << 8 | byte;
    return value;
}

/// SDL_image allocates whatever a header asks for, so the size is read first. None for other formats.
std::optional<glm::uvec2> DeclaredSize(std::string_view bytes) {
    if (bytes.starts_with(PngSignature) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return glm::uvec2(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (!bytes.starts_with(JpegSignature))
        return std::nullopt;
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const unsigned marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2)
            return glm::uvec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        const bool isTableOrNote =
            marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker < 0xff);
        if (!isTableOrNote)
            break;
    }
    return std::nullopt;
}

void Premultiply(Pixels& pixels) {
    for (Pixel& pixel : pixels.data) {
        const auto scaled = [alpha = pixel.a](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

/// Converted a strip of rows at a time, halved as asked, without a full-size copy of a picture that may be large.
Pixels Premultiplied(const Surface& source, int halvings = 0) {
    // A palette or a colour key is understood only from surface to surface.
    if (SDL_ISPIXELFORMAT_INDEXED(source->format->format) || SDL_HasColorKey(source.get()))
        return Premultiplied(
            Surface(Required(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert a picture")),
            halvings);
    return Halved({source->w, source->h}, halvings, [&](int firstRow, Pixels& strip) {
        const auto* rows = static_cast<const std::uint8_t*>(source->pixels) + std::ptrdiff_t(firstRow) * source->pitch;
        if (SDL_ConvertPixels(strip.size.x, strip.size.y, source->format->format, rows, source->pitch,
                              SDL_PIXELFORMAT_RGBA32, strip.data.data(), strip.size.x * int(sizeof(Pixel))) != 0)
            ThrowSdlError("convert a picture");
        Premultiply(strip);
    });
}

static_assert(sizeof(Pixel) == 4, "a row of pixels is a row of RGBA bytes");

/// A PNG that libpng reads a row at a time as eight-bit RGBA, without holding the whole picture as SDL_image does: a
/// picture read from a smaller mipmap holds only a strip of its rows. libpng reports a failure by a long jump, which
/// lands only in `Survives`.
class PngRows {
public:
    explicit PngRows(std::string_view bytes) : unread(bytes) {
        if (!png || !info)
            throw std::runtime_error("Cannot decode the picture: out of memory");
        png_set_read_fn(png, this, &ReadBytes);
        Guarded([&] {
            png_read_info(png, info);
            size = {int(png_get_image_width(png, info)), int(png_get_image_height(png, info))};
            isInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
            // Palettes, low bit depths and a transparent colour to eight-bit channels with alpha.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
            png_read_update_info(png, info);
            rowBytes = png_get_rowbytes(png, info);
        });
        if (rowBytes != std::size_t(size.x) * sizeof(Pixel))
            throw std::runtime_error("Cannot decode the picture: its rows are not RGBA");
    }

    PixelSize Size() const { return size; }
    /// An interlaced picture comes whole only after its last pass.
    bool IsInterlaced() const { return isInterlaced; }

    /// The next rows, as many as the strip holds, premultiplied.
    void Read(Pixels& strip) {
        Guarded([&] {
            for (int row = 0; row < strip.size.y; ++row)
                png_read_row(png, reinterpret_cast<png_bytep>(&strip.At(0, row)), nullptr);
        });
        Premultiply(strip);
    }

private:
    template <class Step>
    void Guarded(const Step& step) {
        if (!Survives(png, step))
            throw std::runtime_error(std::string("Cannot decode the picture: ") + error.data());
    }
    /// Whether `step` ran to its end. The only landing of the jump: a function of its own, which holds nothing to
    /// destroy, so that the jump crosses no cleanup of its callers'.
    template <class Step>
    [[gnu::noinline]] static bool Survives(png_structp png, const Step& step) {
        if (setjmp(png_jmpbuf(png)) != 0)
            return false;
        step();
        return true;
    }

    static void ReadBytes(png_structp png, png_bytep into, std::size_t count) {
        auto& self = *static_cast<PngRows*>(png_get_io_ptr(png));
        if (count > self.unread.size())
            png_error(png, "it ends early");
        std::ranges::copy(self.unread.substr(0, count), into);
        self.unread.remove_prefix(count);
    }
    static void Fail(png_structp png, png_const_charp message) {
        // Kept without allocating: nothing may throw through libpng.
        std::array<char, 160>& error = static_cast<PngRows*>(png_get_error_ptr(png))->error;
        error[std::string_view(message).copy(error.data(), error.size() - 1)] = '\0';
        png_longjmp(png, 1);
    }
    static void Ignore(png_structp, png_const_charp) {}

    /// Destroyed even when the constructor fails.
    struct Reader {
        explicit Reader(PngRows* self)
            : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, self, &Fail, &Ignore)),
              info(png ? png_create_info_struct(png) : nullptr) {}
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        png_structp png;
        png_infop info;
    };

    std::string_view unread;
    std::array<char, 160> error{};
    Reader reader{this};
    const png_structp png = reader.png;
    const png_infop info = reader.info;
    PixelSize size{};
    bool isInterlaced = false;
    std::size_t rowBytes = 0;
};

GlyphPicture CroppedToInk(const Pixels& line, PixelSize pen) {
    PixelSize min = line.size;
    PixelSize max{-1};
    for (int row = 0; row < line.size.y; ++row)
        for (int column = 0; column < line.size.x; ++column)
            if (line.At(column, row).a > 0) {
                min = glm::min(min, {column, row});
                max = glm::max(max, {column, row});
            }
    if (max.x < 0)
        return {};
    GlyphPicture glyph{Pixels(max - min + 1), {min.x - pen.x, pen.y - min.y}};
    for (int row = min.y; row <= max.y; ++row)
        std::copy_n(&line.At(min.x, row), glyph.pixels.size.x, &glyph.pixels.At(0, row - min.y));
    return glyph;
}

std::string Utf8(char32_t character) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    return {bytes.begin(), bytes.begin() + utf8proc_encode_char(character, bytes.data())};
}

/// All faces share one FreeType library, which is not thread-safe.
std::mutex freeTypeMutex;

class SdlTypeface final : public Typeface {
public:
    explicit SdlTypeface(const std::filesystem::path& file) {
        const std::scoped_lock lock(freeTypeMutex);
        for (Face* face : {&ruler, &brush}) {
            face->reset(Required(TTF_OpenFont(file.c_str(), RulerEm), "open the font " + file.string()));
            TTF_SetFontHinting(face->get(), TTF_HINTING_NONE);
        }
    }
    ~SdlTypeface() override {
        const std::scoped_lock lock(freeTypeMutex);
        ruler.reset();
        brush.reset();
    }

    float Ascent() const override { return InEms(TTF_FontAscent(ruler.get())); }
    float Descent() const override { return InEms(-TTF_FontDescent(ruler.get())); }

    bool HasGlyph(char32_t character) const override {
        const std::scoped_lock lock(freeTypeMutex);
        return TTF_GlyphIsProvided32(ruler.get(), character);
    }

    float Advance(char32_t character) const override {
        const std::scoped_lock lock(freeTypeMutex);
        int advance = 0;
        TTF_GlyphMetrics32(ruler.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return InEms(advance);
    }

    /// SDL_ttf reads OpenType kerning only while shaping, so the two are measured together and apart.
    float Kerning(char32_t left, char32_t right) const override {
        const std::scoped_lock lock(freeTypeMutex);
        const auto width = [this](const std::string& text) {
            int pixels = 0;
            // The bars keep overhanging ink out of the measure.
            TTF_SizeUTF8(ruler.get(), ('|' + text + '|').c_str(), &pixels, nullptr);
            return pixels;
        };
        return InEms(width(Utf8(left) + Utf8(right)) - width(Utf8(left)) - width(Utf8(right)) + width(""));
    }

    GlyphPicture Rasterize(char32_t character, int pixelsPerEm, int outlinePixels) override {
        const std::scoped_lock lock(freeTypeMutex);
        TTF_Font* font = brush.get();
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, pixelsPerEm);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        const PixelSize pen = PixelSize(std::max(0, -left), std::max(TTF_FontAscent(font), top)) + outlinePixels;
        TTF_SetFontOutline(font, outlinePixels);
        const Surface line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
        return line ? CroppedToInk(Premultiplied(line), pen) : GlyphPicture{};
    }

private:
    using Face = Owned<TTF_Font, TTF_CloseFont>;

    /// Large, because SDL_ttf measures in whole pixels.
    static constexpr int RulerEm = 1000;

    static float InEms(int rulerPixels) { return float(rulerPixels) / RulerEm; }

    Face ruler;
    Face brush;
};

} // namespace

SdlDecoders::SdlDecoders() {
    // Done here because IMG_Load would do it unguarded, on whichever worker comes first.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (TTF_Init() != 0)
        ThrowSdlError("start the font library");
}

SdlDecoders::~SdlDecoders() {
    TTF_Quit();
}

Pixels SdlDecoders::DecodePicture(std::string_view bytes, int halvings) const {
    const auto size = DeclaredSize(bytes);
    if (!size)
        throw std::runtime_error("The picture is neither a PNG nor a JPEG");
    if (size->x > LargestSide || size->y > LargestSide)
        throw std::runtime_error(fmt::format("The picture is too large: {} by {}", size->x, size->y));
    if (bytes.starts_with(PngSignature)) {
        PngRows png(bytes);
        if (!png.IsInterlaced())
            return Halved(png.Size(), halvings, [&](int, Pixels& strip) { png.Read(strip); });
    }
    const Owned<SDL_RWops, SDL_RWclose> stream(
        Required(SDL_RWFromConstMem(bytes.data(), bytes.size()), "read a picture"));
    const auto load = bytes.starts_with(PngSignature) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    return Premultiplied(Surface(Required(load(stream.get()), "decode the picture")), halvings);
}

Pixels SdlDecoders::ReadPicture(const std::filesystem::path& file, int halvings) const {
    const std::string bytes = Files::Read(file);
    try {
        return DecodePicture(bytes, halvings);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void SdlDecoders::WritePng(const Pixels& pixels, const std::filesystem::path& file) const {
    const std::string action = "write " + file.string();
    const Surface view(Required(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data.data()), pixels.size.x, pixels.size.y, 32,
                                           pixels.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
        action));
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(view.get(), file.c_str()) != 0)
        ThrowSdlError(action);
}

std::unique_ptr<Typeface> SdlDecoders::OpenTypeface(const std::filesystem::path& file) const {
    return std::make_unique<SdlTypeface>(file);
}

} // namespace Platform

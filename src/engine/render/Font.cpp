#include "engine/render/Font.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/PerApp.h"
#include "engine/device/Device.h"

namespace Engine {
namespace {

constexpr int pageSide = 1024;
constexpr int mostPages = 4;
/// Clear pixels around a glyph, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int margin = 1;
constexpr float smallestEm = 8;
constexpr float largestEm = 320;
constexpr float sizesPerOctave = 4;

/// A zooming label passes through every size; a few steps to the octave look the same and fill the atlas far slower.
int RasterSize(float pixelsPerEm) {
    const float octaves = std::log2(std::clamp(pixelsPerEm, smallestEm, largestEm));
    return std::lround(std::exp2(std::ceil(octaves * sizesPerOctave) / sizesPerOctave));
}

struct DefaultFont {
    std::shared_ptr<Font> font = AssetDatabase::Current().Load<Font>("Font_Ui");
};

} // namespace

void Font::AddLoader(AssetDatabase& assets) {
    for (const char* extension : {".ttf", ".otf"}) {
        assets.AddLoader(extension, [](const std::filesystem::path& file) {
            return std::make_shared<Font>(CurrentDevice().decoders.OpenTypeface(file));
        });
    }
}

const std::shared_ptr<Font>& Font::Default() {
    return PerApp<DefaultFont>().font;
}

float Font::Advance(char32_t character, char32_t next) {
    const auto [entry, isNew] = advances.try_emplace({character, next});
    if (isNew)
        entry->second =
            typeface->Advance(Shown(character)) + (next ? typeface->Kerning(Shown(character), Shown(next)) : 0);
    return entry->second;
}

const Font::Glyph& Font::GlyphFor(char32_t character, float pixelsPerEm, float outline) {
    const int size = RasterSize(pixelsPerEm);
    const int outlinePixels = outline > 0 ? std::clamp<int>(std::lround(outline * size), 1, size / 2) : 0;
    const std::tuple key(character, size, outlinePixels);
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    Glyph glyph = Pack(typeface->Rasterize(Shown(character), size, outlinePixels), size);
    return glyphs[key] = std::move(glyph);
}

Font::Glyph Font::Pack(GlyphPicture picture, int pixelsPerEm) {
    const PixelSize cell = picture.pixels.size + 2 * margin;
    if (picture.pixels.data.empty() || std::max(cell.x, cell.y) > pageSide)
        return {};
    if (cursor.x + cell.x > pageSide)
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + cell.y > pageSide) {
        // A full atlas starts over. The frame being built holds on to the pages that it already uses.
        if (pageCount++ % mostPages == 0)
            glyphs.clear();
        page = std::make_shared<Texture>(Pixels(PixelSize(pageSide)), Texture::Mipmaps::None, TextureFormat::Coverage);
        cursor = {};
        rowHeight = 0;
    }

    const Vector2 bottomLeft(picture.topLeft.x - margin, picture.topLeft.y + margin - cell.y);
    const Glyph glyph{page,
                      {bottomLeft / float(pixelsPerEm), (bottomLeft + Vector2(cell)) / float(pixelsPerEm)},
                      {Vector2(cursor.x, cursor.y + cell.y) / float(pageSide),
                       Vector2(cursor.x + cell.x, cursor.y) / float(pageSide)}};
    page->Patch(cursor + margin, std::move(picture.pixels));
    cursor.x += cell.x;
    rowHeight = std::max(rowHeight, cell.y);
    return glyph;
}

} // namespace Engine

#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/device/Decoders.h"
#include "engine/render/Texture.h"

namespace Engine {

class AssetDatabase;

/// A typeface, and an atlas of its glyphs at the sizes they have been drawn at. Lengths are in ems. Once loaded it is
/// for the main thread only.
class Font final : public Asset {
public:
    struct Glyph {
        /// Null for a glyph without ink.
        std::shared_ptr<Texture> page;
        /// From the pen on the baseline.
        Rect rect;
        Rect uv;
    };

    explicit Font(std::unique_ptr<Typeface> typeface) : typeface(std::move(typeface)) {}

    static void AddLoader(AssetDatabase& assets);
    /// "Font_Ui", for text that names no font.
    static const std::shared_ptr<Font>& Default();

    float Ascent() const { return typeface->Ascent(); }
    float Descent() const { return typeface->Descent(); }
    /// How far the pen moves from `character` to `next`, which is 0 when nothing follows.
    float Advance(char32_t character, char32_t next);
    /// Rasterised finely enough for an em of `pixelsPerEm` on the screen. With `outline`, the glyph's outline of that
    /// width. Good until the next call.
    const Glyph& GlyphFor(char32_t character, float pixelsPerEm, float outline = 0);

private:
    char32_t Shown(char32_t character) const { return typeface->HasGlyph(character) ? character : U'?'; }
    Glyph Pack(GlyphPicture picture, int pixelsPerEm);

    std::unique_ptr<Typeface> typeface;
    std::map<std::pair<char32_t, char32_t>, float> advances;
    /// By character, pixels to the em and outline pixels.
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    PixelSize cursor{};
    int rowHeight = 0;
};

} // namespace Engine

#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/device/DeviceInterface.h"
#include "engine/device/Pixels.h"

namespace Engine {

/// White ink on clear ground.
struct GlyphPicture {
    Pixels pixels;
    PixelSize topLeft{}; ///< From the pen on the baseline, y up.
};

/// One font file. Lengths are in ems unless they say pixels.
class Typeface : public DeviceInterface {
public:
    virtual float Ascent() const = 0;
    /// Below the baseline, positive.
    virtual float Descent() const = 0;
    virtual bool HasGlyph(char32_t character) const = 0;
    virtual float Advance(char32_t character) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    /// With `outlinePixels` above zero, a stroke that reaches so far beyond the glyph's edge.
    virtual GlyphPicture Rasterize(char32_t character, int pixelsPerEm, int outlinePixels) = 0;
};

/// Safe on any thread. Unreadable input throws `std::runtime_error`.
class Decoders : public DeviceInterface {
public:
    /// PNG or JPEG. The bytes may come from the network: pictures over 8192 pixels a side are refused. Halved as
    /// often as asked, as its mipmaps are.
    virtual Pixels DecodePicture(std::string_view bytes, int halvings = 0) const = 0;
    virtual Pixels ReadPicture(const std::filesystem::path& file, int halvings = 0) const = 0;
    virtual void WritePng(const Pixels& pixels, const std::filesystem::path& file) const = 0;
    virtual std::unique_ptr<Typeface> OpenTypeface(const std::filesystem::path& file) const = 0;
};

} // namespace Engine

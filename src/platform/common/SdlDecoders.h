/*
 * Decodes PNG and JPEG pictures, writes PNGs and opens fonts through SDL's libraries. The
 * constructor starts the font library and the destructor stops it, so typefaces must be destroyed
 * first.
 */
#pragma once

#include "platform/Prelude.h"

namespace Platform {

class SdlDecoders final : public Decoders {
public:
    SdlDecoders();
    ~SdlDecoders() override;

    Pixels DecodePicture(std::string_view bytes, int halvings = 0) const override;
    Pixels ReadPicture(const std::filesystem::path& file, int halvings = 0) const override;
    void WritePng(const Pixels& pixels, const std::filesystem::path& file) const override;
    std::unique_ptr<Typeface> OpenTypeface(const std::filesystem::path& file) const override;
};

} // namespace Platform

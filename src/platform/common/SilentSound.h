#pragma once

#include "platform/Prelude.h"

namespace Platform {

/// The length of a WAV or Ogg Vorbis file. Needs no sound device.
float SoundSeconds(const std::filesystem::path& file);

/// A sound of the right length that nobody hears.
class SilentSound : public Sound {
public:
    explicit SilentSound(const std::filesystem::path& file) : seconds(SoundSeconds(file)) {}

    float Seconds() const override { return seconds; }
    std::unique_ptr<Voice> Play(float volume, bool loop) override;

private:
    float seconds;
};

} // namespace Platform

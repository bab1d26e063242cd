/*
 * Measures a sound from its file alone and hands out voices that ignore volume and pause, so
 * playing needs no audio device.
 */
#include "platform/common/SilentSound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/common/Sdl.h"

namespace Platform {
namespace {

class SilentVoice final : public Voice {
    void SetVolume(float) override {}
    void SetPaused(bool) override {}
};

} // namespace

float SoundSeconds(const std::filesystem::path& file) {
    if (file.extension() == ".ogg") {
        OggVorbis_File stream;
        if (ov_fopen(file.c_str(), &stream) != 0)
            throw std::runtime_error(fmt::format("Cannot read the sound {}", file.string()));
        // -1 asks for the whole file, chained streams included.
        const double seconds = ov_time_total(&stream, -1);
        ov_clear(&stream);
        return seconds;
    }
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    Required(SDL_LoadWAV(file.c_str(), &format, &samples, &bytes), "read the sound " + file.string());
    SDL_FreeWAV(samples);
    // 44100 Hz, two channels and 16 bits give 176400, so 352800 bytes of samples last two seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return float(bytes) / float(bytesPerSecond);
}

std::unique_ptr<Voice> SilentSound::Play(float, bool) {
    return std::make_unique<SilentVoice>();
}

} // namespace Platform

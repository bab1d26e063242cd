/*
 * Plays sounds through SDL_mixer, or silently when no device opens. MixerOutput opens the device
 * and makes sounds; playing one starts either the single music stream or a free channel and
 * returns a voice that controls it. Holders notes which voice owns each channel and the stream,
 * and a newer voice simply takes over the entry. Sounds and voices refer to the Holders inside the
 * output, so the output must outlive them.
 */
#include "platform/desktop/SdlAudio.h"

#include <array>

#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "platform/common/Sdl.h"
#include "platform/common/SilentSound.h"

namespace Platform {
namespace {

constexpr int SampleRate = 44100;
// At 44100 samples a second, 1024 samples are about 23 ms of sound.
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 32;
// Longer sounds are streamed instead of held decoded: 8 seconds of 16-bit stereo at 44100 Hz
// already take about 1.4 MB. Exactly 8 seconds is still held in memory.
constexpr float StreamAboveSeconds = 8;

// Maps 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64, and 1.7 is clamped and gives 128.
int MixerVolume(float volume) {
    return std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// SDL_mixer reuses a channel once its sound ends, so a voice may only touch a channel that is still its own.
struct Holders {
    // Null where no voice has a claim. An entry may outlast its sound, until the voice is
    // destroyed or another takes the channel.
    std::array<const Voice*, ChannelCount> channels{};
    const Voice* stream = nullptr;
};

class ChannelVoice final : public Voice {
public:
    ChannelVoice(Holders& holders, int channel) : holder(holders.channels.at(channel)), channel(channel) {
        holder = this;
    }
    ~ChannelVoice() override {
        // Without this test, a voice destroyed late would halt the newer sound that now plays on
        // its channel.
        if (holder == this) {
            Mix_HaltChannel(channel);
            holder = nullptr;
        }
    }
    void SetVolume(float volume) override {
        if (holder == this)
            Mix_Volume(channel, MixerVolume(volume));
    }
    void SetPaused(bool paused) override {
        if (holder == this)
            (paused ? Mix_Pause : Mix_Resume)(channel);
    }

private:
    const Voice*& holder;
    int channel;
};

// SDL_mixer has one music stream, so starting another long sound ends the one before, and the
// older voice's calls then do nothing.
class StreamVoice final : public Voice {
public:
    explicit StreamVoice(Holders& holders) : holder(holders.stream) { holder = this; }
    ~StreamVoice() override {
        if (holder == this) {
            Mix_HaltMusic();
            holder = nullptr;
        }
    }
    void SetVolume(float volume) override {
        if (holder == this)
            Mix_VolumeMusic(MixerVolume(volume));
    }
    void SetPaused(bool paused) override {
        if (holder == this)
            (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }

private:
    const Voice*& holder;
};

class MixerSound final : public SilentSound {
public:
    MixerSound(Holders& holders, const std::filesystem::path& file) : SilentSound(file), holders(holders) {
        const std::string action = "read the sound " + file.string();
        if (Seconds() > StreamAboveSeconds)
            stream.reset(Required(Mix_LoadMUS(file.c_str()), action));
        else
            samples.reset(Required(Mix_LoadWAV(file.c_str()), action));
    }

    std::unique_ptr<Voice> Play(float volume, bool loop) override {
        // SDL_mixer counts repeats after the first play: 0 plays once, -1 loops without end.
        const int repeats = loop ? -1 : 0;
        if (stream) {
            Mix_VolumeMusic(MixerVolume(volume));
            // The channel is chosen here, not by Mix_PlayChannel, so that its volume is set before
            // the first sample is heard. With all 32 channels busy, Mix_GroupAvailable gives -1
            // and the sound falls through to a silent voice.
            if (Mix_PlayMusic(stream.get(), repeats) == 0)
                return std::make_unique<StreamVoice>(holders);
        } else if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
            Mix_Volume(channel, MixerVolume(volume));
            if (Mix_PlayChannel(channel, samples.get(), repeats) >= 0)
                return std::make_unique<ChannelVoice>(holders, channel);
        }
        return SilentSound::Play(volume, loop);
    }

private:
    Holders& holders;
    // The constructor fills exactly one of these two, and Play tells by `stream` which it was.
    Owned<Mix_Music, Mix_FreeMusic> stream;
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
};

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0)
            ThrowSdlError(Action);
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(ChannelCount);
    }
    ~MixerOutput() override {
        Mix_CloseAudio();
        Mix_Quit();
    }

    std::unique_ptr<Sound> Open(const std::filesystem::path& file) override {
        return std::make_unique<MixerSound>(holders, file);
    }

private:
    static constexpr std::string_view Action = "open a sound device";

    // As a member it is started before the constructor's body opens the mixer, and destroyed only
    // after the destructor's body has closed it.
    SdlSubsystem subsystem{SDL_INIT_AUDIO, Action};
    Holders holders;
};

class SilentOutput final : public AudioOutput {
    std::unique_ptr<Sound> Open(const std::filesystem::path& file) override {
        return std::make_unique<SilentSound>(file);
    }
};

} // namespace

std::unique_ptr<AudioOutput> OpenSdlAudio() {
    try {
        return std::make_unique<MixerOutput>();
    } catch (const std::runtime_error& error) {
        // Only a std::runtime_error turns into silence; other exceptions go on to the caller.
        Log::Warning(fmt::format("Playing without sound. {}", error.what()));
        return std::make_unique<SilentOutput>();
    }
}

} // namespace Platform

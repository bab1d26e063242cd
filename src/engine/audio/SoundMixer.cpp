/*
 * Plays the app's sounds and steers their volumes, fades and pauses. `Play` adds a playback to the
 * mixer's list; `Update` then advances it, applies volume and pause, and drops it once its voice
 * is gone. Losing the voice is how a playback ends, after a stop, a fade or its full length, while
 * `Silence` erases it directly.
 */
#include "engine/audio/SoundMixer.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// The device runs a buffer or two behind our clock; a sound's last moments must not be cut.
constexpr float tailSeconds = 0.1f;

} // namespace

void AudioClip::AddLoader(AssetDatabase& assets) {
    for (const char* extension : {".wav", ".ogg"}) {
        assets.AddLoader(extension, [](const std::filesystem::path& file) {
            return std::make_shared<AudioClip>(CurrentDevice().audio.Open(file));
        });
    }
}

// Members are set in the order of their declaration, and `Volume` reads `options` and `fade`, so
// `voice` must come last. The clip must not be null; `SoundMixer::Play` turns that away.
Playback::Playback(std::shared_ptr<AudioClip> played, PlayOptions given, float groupVolume)
    : clip(std::move(played)), options(std::move(given)), fade(options.fadeSeconds > 0 ? 0 : 1),
      voice(clip->sound->Play(Volume(groupVolume), options.loop)) {}

void Playback::Stop() {
    stopping = true;
    // With a fade the voice stays until `Advance` has brought it down to 0.
    if (options.fadeSeconds <= 0)
        voice.reset();
}

float Playback::Volume(float groupVolume) const {
    return groupVolume * options.volume * fade * (options.source ? options.source->volume : 1);
}

void Playback::Advance(float seconds) {
    elapsed += seconds;
    // With a fade of 2 seconds, a step of 0.5 moves it by 0.25. A stop halfway up starts from
    // there and takes 1 second. The clamp gives an exact 0, which the test below relies on.
    if (options.fadeSeconds > 0)
        fade = std::clamp(fade + (stopping ? -seconds : seconds) / options.fadeSeconds, 0.0f, 1.0f);
    if ((stopping && fade == 0) || (!options.loop && elapsed >= clip->Length() + tailSeconds))
        voice.reset();
}

void Playback::Apply(float groupVolume, bool pause) {
    // Repeats on each call once the owner is gone, which does not restart a fade.
    if (options.owner && !*options.owner)
        Stop();
    if (!voice)
        return;
    voice->SetVolume(Volume(groupVolume));
    if (std::exchange(paused, pause) != pause)
        voice->SetPaused(pause);
}

Ref<Playback> SoundMixer::Play(std::shared_ptr<AudioClip> clip, PlayOptions options) {
    if (!clip)
        return {};
    // Read before `options` is moved away.
    const float volume = VolumeOf(options);
    Playback& playback =
        *playbacks.emplace_back(std::make_unique<Playback>(std::move(clip), std::move(options), volume));
    // A sound that starts during a pause is paused here, without waiting for the next `Update`.
    playback.Apply(volume, IsPaused());
    return playback;
}

void SoundMixer::PlayLoopingSound(AudioSource& source, float volumeScale, float fadeSeconds) {
    Play(source.clip, {.loop = true,
                       .volume = volumeScale,
                       .fadeSeconds = fadeSeconds,
                       .source = source,
                       .owner = World::Current().ActiveScene().GetLifetime()});
}

void SoundMixer::PlayLoopingMusic(AudioSource& source, float volumeScale, float fadeSeconds, bool persist) {
    // Comes before the new music is added, which would otherwise match too. Old music with a fade
    // is still heard while the new one begins.
    StopIf([](const PlayOptions& options) { return options.music; });
    const Scene& scene = persist ? World::Current().PersistentScene() : World::Current().ActiveScene();
    Play(source.clip, {.music = true,
                       .loop = true,
                       .volume = volumeScale,
                       .fadeSeconds = fadeSeconds,
                       .source = source,
                       .owner = scene.GetLifetime()});
}

void SoundMixer::StopLoopingMusic(const AudioSource& source) {
    StopIf([&](const PlayOptions& options) { return options.music && options.source.TryGet() == &source; });
}

void SoundMixer::StopAllLoopingSounds() {
    StopIf([](const PlayOptions& options) { return !options.music && options.loop; });
}

void SoundMixer::StopAllOneShotSounds() {
    StopIf([](const PlayOptions& options) { return !options.music && !options.loop; });
}

void SoundMixer::Silence(const AudioSource& source) {
    std::erase_if(playbacks, [&](const auto& playback) { return playback->options.source.TryGet() == &source; });
}

bool SoundMixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(playbacks, [&](const auto& playback) {
        // A playback that has lost its voice stays in the list until the next `Update`, so the
        // voice is tested too.
        return playback->voice && playback->options.source.TryGet() == &source;
    });
}

void SoundMixer::Update(float seconds) {
    for (const auto& playback : playbacks) {
        // In a pause, fades and elapsed time stand still, but volumes and ended owners still take
        // effect.
        if (!IsPaused())
            playback->Advance(seconds);
        playback->Apply(VolumeOf(playback->options), IsPaused());
    }
    std::erase_if(playbacks, [](const auto& playback) { return !playback->voice; });
}

void SoundMixer::SetFlag(bool& flag, bool value) {
    flag = value;
    // No time passes, so fades stay put while the voices learn of the pause at once.
    Update(0);
}

void SoundMixer::StopIf(const std::function<bool(const PlayOptions&)>& matches) {
    for (const auto& playback : playbacks) {
        if (matches(playback->options))
            playback->Stop();
    }
}

} // namespace Engine

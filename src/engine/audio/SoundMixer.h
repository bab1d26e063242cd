#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ambient.h"

namespace Engine {

struct PlayOptions {
    /// Follows the music volume instead of the sound volume.
    bool music = false;
    bool loop = false;
    float volume = 1;
    /// For the start, and for the end when it is stopped.
    float fadeSeconds = 0;
    Ref<AudioSource> source;
    /// When given, the sound stops with it.
    std::optional<Lifetime> owner;
};

/// One sound that is playing. A handle to it dies when it has ended.
class Playback final : public Owner {
public:
    Playback(std::shared_ptr<AudioClip> clip, PlayOptions options, float groupVolume);

    /// Fades out if it faded in.
    void Stop();

private:
    friend class SoundMixer;

    float Volume(float groupVolume) const;
    void Advance(float seconds);
    void Apply(float groupVolume, bool pause);

    std::shared_ptr<AudioClip> clip;
    PlayOptions options;
    float fade;
    float elapsed = 0;
    bool stopping = false;
    bool paused = false;
    /// After `clip`, whose sound must outlive it.
    std::unique_ptr<Voice> voice;
};

/// Every sound of the app, with the global volumes, fades and pauses. It keeps real time by itself, so it behaves the
/// same without a sound device.
class SoundMixer : public Ambient<SoundMixer> {
public:
    /// Empty for a null clip.
    Ref<Playback> Play(std::shared_ptr<AudioClip> clip, PlayOptions options = {});

    /// Loops the source's clip until the active scene closes.
    void PlayLoopingSound(AudioSource& source, float volumeScale = 1, float fadeSeconds = 1);
    /// Loops the source's clip in place of the music so far; unless it is to `persist`, until the active scene closes.
    void PlayLoopingMusic(AudioSource& source, float volumeScale = 1, float fadeSeconds = 1, bool persist = false);
    void StopLoopingMusic(const AudioSource& source);
    void StopAllLoopingSounds();
    void StopAllOneShotSounds();
    /// Cuts off everything that comes from `source`.
    void Silence(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void PauseAll() { SetFlag(paused, true); }
    void ResumeAll() { SetFlag(paused, false); }
    /// A second, independent pause: nothing is heard while either holds.
    void SetListenerPaused(bool value) { SetFlag(listenerPaused, value); }
    bool IsPaused() const { return paused || listenerPaused || inBackground; }

    void SetInBackground(bool value) { SetFlag(inBackground, value); }
    void Update(float seconds);

    float SoundVolume = 1;
    float MusicVolume = 1;

private:
    float VolumeOf(const PlayOptions& options) const { return options.music ? MusicVolume : SoundVolume; }
    void SetFlag(bool& flag, bool value);
    void StopIf(const std::function<bool(const PlayOptions&)>& matches);

    std::vector<std::unique_ptr<Playback>> playbacks;
    bool paused = false;
    bool listenerPaused = false;
    bool inBackground = false;
};

} // namespace Engine

/*
 * Passes each call on to the current mixer, which holds the playbacks and finds those of a source
 * by their handle to it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/SoundMixer.h"

namespace Engine {

void AudioSource::Play() {
    // Ends one-shots of this source too.
    Stop();
    SoundMixer::Current().Play(clip, {.loop = loop, .source = this});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    SoundMixer::Current().Play(std::move(oneShot), {.volume = volumeScale, .source = this});
}

void AudioSource::Stop() {
    SoundMixer::Current().Silence(*this);
}

bool AudioSource::IsPlaying() const {
    return SoundMixer::Current().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

} // namespace Engine

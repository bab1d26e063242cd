#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where sounds come from: they follow its volume, and stop when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    /// Plays `clip` from its start, in place of whatever the source is playing.
    void Play();
    /// Plays over whatever the source is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    DESCRIBE(AudioSource, (Component), clip, volume, loop, playOnAwake, Play, Stop)

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

} // namespace Engine

#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class AudioSource;
}

namespace Brevant {

/// Plays sounds and music by the address of their clip. Every call returns at once; a clip that fails to load is
/// logged. What is stopped or replaced while its clip still loads never starts.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual void PlaySound(std::string_view name, AudioSource& sender) = 0;
    /// The volume and the fade apply to looping sounds, of which each name plays only once at a time.
    virtual void PlaySound(std::string_view name, bool isLoop = false, float volumeScale = 1,
                           float fadeSeconds = 1) = 0;
    virtual void StopAllSound() = 0;
    /// Sounds and music.
    virtual void StopAll() = 0;

    /// Replaces the music. With `persist` it plays on through scene changes; `random` has no effect.
    virtual void PlayPlayList(std::string_view musicName, bool random = false, float volumeScale = 1,
                              float fadeSeconds = 1, bool persist = false) = 0;
    virtual void StopPlayList() = 0;
    virtual void StopAllPlayList() = 0;

    /// Calls are not counted.
    virtual void PauseEverything() = 0;
    virtual void ResumeEverything() = 0;
};

} // namespace Brevant

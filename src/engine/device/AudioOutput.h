#pragma once

#include <filesystem>
#include <memory>

#include "engine/device/DeviceInterface.h"

namespace Engine {

/// A sound that is playing. Destroying it stops it.
class Voice : public DeviceInterface {
public:
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// A sound file, ready to play. It must outlive its voices.
class Sound : public DeviceInterface {
public:
    virtual float Seconds() const = 0;
    /// Never null: a sound that finds no free channel plays silently.
    virtual std::unique_ptr<Voice> Play(float volume, bool loop) = 0;
};

class AudioOutput : public DeviceInterface {
public:
    /// Opens a WAV or Ogg Vorbis file, on any thread. Long sounds are streamed, and only one of them is heard at a
    /// time.
    virtual std::unique_ptr<Sound> Open(const std::filesystem::path& file) = 0;
};

} // namespace Engine

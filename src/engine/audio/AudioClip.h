#pragma once

#include "engine/assets/Asset.h"
#include "engine/device/AudioOutput.h"

namespace Engine {

class AssetDatabase;

/// A `.wav` or `.ogg` file.
class AudioClip final : public Asset {
public:
    explicit AudioClip(std::unique_ptr<Sound> sound) : sound(std::move(sound)) {}

    static void AddLoader(AssetDatabase& assets);

    /// In seconds.
    float Length() const { return sound->Seconds(); }

private:
    friend class Playback;

    std::unique_ptr<Sound> sound;
};

} // namespace Engine

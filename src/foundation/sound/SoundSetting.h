#pragma once

#include "foundation/persistence/ILocalData.h"

namespace Brevant {

/// Only the two volumes, from 0 to 1, drive the sound.
struct SoundSetting : ILocalData {
    Reactive<bool> MasterVolume{true};
    Reactive<bool> MuteMusic{false};
    Reactive<bool> MuteSound{false};
    Reactive<float> MusicValue{1};
    Reactive<float> SoundValue{1};

    DESCRIBE(SoundSetting, (ILocalData), MasterVolume, MuteMusic, MuteSound, MusicValue, SoundValue)
};

} // namespace Brevant

#pragma once

#include "engine/di/SignalBus.h"
#include "foundation/sound/IAudioService.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Silences the game while a full-screen ad is up.
class KandrelHandleSoundWhenOpenAdsServices final : public Owner {
public:
    KandrelHandleSoundWhenOpenAdsServices(IAudioService& audioService, SignalBus& signalBus);
};

} // namespace Kandrel

#pragma once

#include "platform/Prelude.h"

namespace Platform {

/// SDL_mixer on the default sound device; without one, an output whose sounds are silent.
std::unique_ptr<AudioOutput> OpenSdlAudio();

} // namespace Platform

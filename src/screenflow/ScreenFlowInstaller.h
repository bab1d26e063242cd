/*
 * Declares two binding functions that are applied to a container separately.
 */
#pragma once

#include "screenflow/Prelude.h"

namespace Brevant {

namespace ScreenFlowInstaller {
void InstallBindings(Container& container);
}

namespace GameQueueActionInstaller {
void InstallBindings(Container& container);
}

} // namespace Brevant

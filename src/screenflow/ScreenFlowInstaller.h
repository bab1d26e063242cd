#pragma once

#include "screenflow/Prelude.h"

namespace Brevant::ScreenFlowInstaller {

void InstallBindings(Container& container);

} // namespace Brevant::ScreenFlowInstaller

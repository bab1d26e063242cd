#pragma once

#include "blueprints/Prelude.h"

/// Binds the table loader and every registered table.
namespace Rowvane::BlueprintServicesInstaller {

void InstallBindings(Container& container);

} // namespace Rowvane::BlueprintServicesInstaller

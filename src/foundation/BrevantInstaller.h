#pragma once

#include "foundation/Prelude.h"

/// The first installer of the app's container: the signal bus, the foundation's services, data tables and screen flow.
namespace Brevant::BrevantInstaller {

void InstallBindings(Container& container);

} // namespace Brevant::BrevantInstaller

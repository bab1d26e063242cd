#pragma once

#include "engine/di/Container.h"

namespace Testing {

/// Binds in the app's container what reads the tables, and every registered table. Start the container, then await
/// `BlueprintReaderManager::LoadBlueprint()`.
void BindTables(Engine::Container& container);

} // namespace Testing

#pragma once

#include "game/GameTypes.h"

namespace Quillaro {

/// The saved records; `RegisterGameTypes` includes them.
void RegisterRecordTypes(TypeRegistry& types);

} // namespace Quillaro

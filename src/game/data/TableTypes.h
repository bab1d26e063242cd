#pragma once

#include "game/GameTypes.h"

namespace Quillaro {

/// The tables; `RegisterGameTypes` includes them.
void RegisterTableTypes(TypeRegistry& types);

} // namespace Quillaro

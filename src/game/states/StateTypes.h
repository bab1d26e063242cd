#pragma once

#include "game/GameTypes.h"

namespace Quillaro {

/// The states of the game's flow; `RegisterGameTypes` includes them.
void RegisterStateTypes(TypeRegistry& types);

} // namespace Quillaro

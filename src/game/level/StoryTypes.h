#pragma once

#include "game/GameTypes.h"

namespace Quillaro {

/// The components of the levels and the diary; `RegisterGameTypes` includes them.
void RegisterStoryTypes(TypeRegistry& types);

} // namespace Quillaro

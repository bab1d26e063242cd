#pragma once

#include "game/GameTypes.h"

namespace Quillaro {

/// The authoring tool's scene, screen and page editor; `RegisterGameTypes` includes them.
void RegisterToolTypes(TypeRegistry& types);

} // namespace Quillaro

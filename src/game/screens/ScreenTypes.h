#pragma once

#include "game/GameTypes.h"

namespace Quillaro {

/// The views of the screens and popups; `RegisterGameTypes` includes them.
void RegisterScreenTypes(TypeRegistry& types);

} // namespace Quillaro

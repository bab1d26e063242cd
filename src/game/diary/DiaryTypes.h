#pragma once

#include "game/GameTypes.h"

namespace Quillaro {

/// The diary's pages and what plays on them; `RegisterStoryTypes` includes them.
void RegisterDiaryTypes(TypeRegistry& types);

} // namespace Quillaro

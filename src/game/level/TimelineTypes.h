#pragma once

#include "game/GameTypes.h"

namespace Quillaro {

/// What plays a level: its controllers, directors and timelines; `RegisterStoryTypes` includes them.
void RegisterTimelineTypes(TypeRegistry& types);

} // namespace Quillaro

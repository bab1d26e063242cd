/*
 * Declares the one call that registers the game's types.
 */
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/Prelude.h"

namespace Quillaro {

void RegisterGameTypes(TypeRegistry& types);

} // namespace Quillaro

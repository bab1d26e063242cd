/*
 * Declares the one call that registers the styling components, make-up included.
 */
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/Prelude.h"

namespace Quillaro {

void RegisterStylingTypes(TypeRegistry& types);

} // namespace Quillaro

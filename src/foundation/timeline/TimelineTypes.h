/*
 * Declares the function that registers the timeline types.
 */
#pragma once

#include "engine/core/TypeRegistry.h"
#include "foundation/Prelude.h"

namespace Brevant {

void RegisterTimelineTypes(TypeRegistry& types);

} // namespace Brevant

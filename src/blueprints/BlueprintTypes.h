/*
 * Declares the step by which the blueprint layer registers its types.
 */
#pragma once

#include "blueprints/Prelude.h"

namespace Rowvane {

void RegisterBlueprintTypes(TypeRegistry& types);

} // namespace Rowvane

/*
 * Declares the call that registers the foundation's types, timeline included.
 */
#pragma once

#include "foundation/Prelude.h"

namespace Brevant {

void RegisterFoundationTypes(TypeRegistry& types);

} // namespace Brevant

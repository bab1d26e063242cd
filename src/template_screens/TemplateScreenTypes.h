/*
 * Declares the one call that registers the template screens' types.
 */
#pragma once

#include "engine/core/TypeRegistry.h"
#include "template/Prelude.h"

namespace Kandrel {

void RegisterTemplateScreenTypes(TypeRegistry& types);

} // namespace Kandrel

/*
 * Declares the one call that registers the template's types.
 */
#pragma once

#include "engine/core/TypeRegistry.h"
#include "template/Prelude.h"

namespace Kandrel {

void RegisterTemplateTypes(TypeRegistry& types);

} // namespace Kandrel

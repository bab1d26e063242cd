/*
 * Declares the one call that adds the service types to a registry.
 */
#pragma once

#include "engine/core/TypeRegistry.h"
#include "services/Prelude.h"

namespace Services {

void RegisterServiceTypes(TypeRegistry& types);

} // namespace Services

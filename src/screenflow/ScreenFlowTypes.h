/*
 * Declares the call that adds this module's types to a registry.
 */
#pragma once

#include "screenflow/Prelude.h"

namespace Brevant {

void RegisterScreenFlowTypes(TypeRegistry& types);

} // namespace Brevant

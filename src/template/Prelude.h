#pragma once

#include "blueprints/Prelude.h"
#include "services/Prelude.h"

namespace Kandrel {
using namespace Rowvane;
using namespace Services;
} // namespace Kandrel

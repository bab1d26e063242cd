#pragma once

#include "blueprints/Prelude.h"
#include "foundation/Prelude.h"
#include "services/Prelude.h"

namespace Kandrel {
using namespace Brevant;
using namespace Rowvane;
using namespace Services;
} // namespace Kandrel

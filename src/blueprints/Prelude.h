#pragma once

#include "foundation/Prelude.h"

namespace Rowvane {
using namespace Brevant;
} // namespace Rowvane

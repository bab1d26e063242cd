#pragma once

#include "foundation/Prelude.h"

namespace Services {
using namespace Brevant;
} // namespace Services

#pragma once

#include "engine/core/Describe.h"

namespace Services {
using namespace Engine;
} // namespace Services

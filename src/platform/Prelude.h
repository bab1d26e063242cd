#pragma once

#include "engine/device/Device.h"

namespace Platform {
using namespace Engine;
} // namespace Platform

#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/PerApp.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"

namespace Brevant {
using namespace Engine;
}

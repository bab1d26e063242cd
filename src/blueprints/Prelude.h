#pragma once

namespace Engine {}

namespace Rowvane {
using namespace Engine;
} // namespace Rowvane

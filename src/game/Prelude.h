#pragma once

#include "template/Prelude.h"

namespace Quillaro {
using namespace Kandrel;
}

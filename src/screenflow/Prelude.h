#pragma once

#include "foundation/Prelude.h"

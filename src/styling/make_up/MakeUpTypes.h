#pragma once

#include "styling/StylingTypes.h"

namespace Quillaro {

/// The face, its tools and the book of colours; `RegisterStylingTypes` includes them.
void RegisterMakeUpTypes(TypeRegistry& types);

} // namespace Quillaro

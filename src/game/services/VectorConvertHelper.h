#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

/// Positions as the saved game and the page files hold them: numbers in their shortest form, joined by "|".
/// Reading ignores further numbers, and throws `std::invalid_argument` for too few.
namespace Quillaro::VectorConvertHelper {

std::string Vector3ToString(Vector3 vector);
Vector3 ParseStringToVector3(std::string_view text);
std::string QuaternionToString(Quaternion rotation);
Quaternion ParseStringToQuaternion(std::string_view text);

} // namespace Quillaro::VectorConvertHelper

#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

/// Between the screen and the world, through the main camera.
namespace Quillaro::ExtensionMethods {

inline Vector2 ToWorldPosition(Vector2 touchPos) {
    return Camera::Main()->ScreenToWorldPoint(touchPos);
}

inline Vector2 ToScreenPosition(Vector3 position) {
    return Camera::Main()->WorldToScreenPoint(position);
}

} // namespace Quillaro::ExtensionMethods

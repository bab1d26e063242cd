#pragma once

#include "platform/common/GlGraphics.h"

namespace Platform {

/// The largest centred area of `window` whose shape the game is laid out for: from 9:21 to 3:4.
inline Viewport Letterbox(PixelSize window) {
    const PixelSize size = glm::max(glm::min(window, {window.y * 3 / 4, window.x * 21 / 9}), 1);
    return {(window - size) / 2, size};
}

} // namespace Platform

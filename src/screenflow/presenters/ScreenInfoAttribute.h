#pragma once

#include "screenflow/Prelude.h"

namespace Brevant {

/// Where a presenter's view is: the address of its template, or its path below the show root if it lies in the scene.
struct ScreenInfoAttribute : Attribute {
    explicit ScreenInfoAttribute(std::string_view screenPath) : ScreenPath(screenPath) {}

    std::string ScreenPath;
};

struct PopupInfoAttribute : ScreenInfoAttribute {
    explicit PopupInfoAttribute(std::string_view screenPath, bool isEnableBlur = true,
                                bool isCloseWhenTapOutside = true, bool isOverlay = false)
        : ScreenInfoAttribute(screenPath), IsEnableBlur(isEnableBlur), IsCloseWhenTapOutside(isCloseWhenTapOutside),
          IsOverlay(isOverlay) {}

    /// Dims what lies behind the popup.
    bool IsEnableBlur;
    bool IsCloseWhenTapOutside;
    /// Puts the view under the overlay root, above every screen.
    bool IsOverlay;
};

} // namespace Brevant

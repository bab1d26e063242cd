#pragma once

#include "screenflow/Prelude.h"

namespace Brevant {

/// The canvas of a scene. A root that is not set is the canvas's own object, even before the canvas wakes.
class RootUICanvas final : public Component {
public:
    Ref<SceneObject> RootUIShowTransform() const { return OrSelf(rootUIShowTransform); }
    Ref<SceneObject> RootUIClosedTransform() const { return OrSelf(rootUIClosedTransform); }
    Ref<SceneObject> RootUIOverlayTransform() const { return OrSelf(rootUIOverlayTransform); }

    /// Laid over what is behind a popup.
    Color popupDimColor{0, 0, 0, 0.5f};

private:
    Ref<SceneObject> OrSelf(const Ref<SceneObject>& root) const { return root ? root : Object(); }

    Ref<SceneObject> rootUIShowTransform;
    Ref<SceneObject> rootUIClosedTransform;
    Ref<SceneObject> rootUIOverlayTransform;

    DESCRIBE(RootUICanvas, (Component), rootUIShowTransform, rootUIClosedTransform, rootUIOverlayTransform, popupDimColor)
};

} // namespace Brevant

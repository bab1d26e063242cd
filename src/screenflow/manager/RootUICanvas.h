#pragma once

#include "engine/render/Camera.h"
#include "screenflow/Prelude.h"

namespace Brevant {

/// The canvas of a scene. A root that is not set is the canvas's own object, even before the canvas wakes.
class RootUICanvas final : public Component {
public:
    Ref<SceneObject> RootUIShowTransform() const { return OrSelf(rootUIShowTransform); }
    Ref<SceneObject> RootUIClosedTransform() const { return OrSelf(rootUIClosedTransform); }
    Ref<SceneObject> RootUIOverlayTransform() const { return OrSelf(rootUIOverlayTransform); }
    const Ref<Camera>& UICamera() const { return uiCamera; }

    /// Laid over what is behind a popup.
    Color popupDimColor{0, 0, 0, 0.5f};

private:
    Ref<SceneObject> OrSelf(const Ref<SceneObject>& root) const { return root ? root : Object(); }

    Ref<SceneObject> rootUIShowTransform;
    Ref<SceneObject> rootUIClosedTransform;
    Ref<SceneObject> rootUIOverlayTransform;
    Ref<Camera> uiCamera;

    DESCRIBE(RootUICanvas, (Component), rootUIShowTransform, rootUIClosedTransform, rootUIOverlayTransform, uiCamera,
             popupDimColor)
};

} // namespace Brevant

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Widens the camera on its object so that a screen narrower than 9:16 still shows the full width.
class ResponsiveCamera final : public Component {
public:
    void UpdateCamSize(float currentSize);
    /// Lays the `EdgeCollider2D` on its object round what the camera sees.
    void CreateEdgeCollider();

    bool autoAddCameraEdgeCollider = false;

private:
    void Awake() override { Fit(); }
    void Update() override;
    void Fit();

    Vector2 lastScreenSize{};

    DESCRIBE(ResponsiveCamera, (Component), autoAddCameraEdgeCollider)
};

/// Gives the `BoxCollider2D` on its object the size of the object's rectangle.
class KandrelAutoSizeBox2DColliderWithRectTransform final : public Component {
public:
    /// In every frame, and not only at the start.
    bool autoSizeOnUpdate = false;

private:
    void Start() override { Fit(); }
    void Update() override;
    void Fit();

    DESCRIBE(KandrelAutoSizeBox2DColliderWithRectTransform, (Component), autoSizeOnUpdate)
};

} // namespace Kandrel

/*
 * Fits a camera to the screen's shape and a box collider to its rectangle. The camera is refitted
 * when the screen size changes, the collider at the start and, if asked, in each frame.
 */
#include "template/widgets/FittingWidgets.h"

#include "engine/device/Device.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Kandrel {

void ResponsiveCamera::UpdateCamSize(float currentSize) {
    constexpr float referenceAspect = 9.f / 16;
    Camera& camera = Object().Get<Camera>();
    // At aspect 0.45 the factor is 0.5625 / 0.45 = 1.25, so size 5 becomes 6.25. Wider screens
    // give a factor below 1 and keep the size.
    camera.orthographicSize = std::max(currentSize, referenceAspect / camera.Aspect() * currentSize);
}

void ResponsiveCamera::CreateEdgeCollider() {
    const Camera& camera = Object().Get<Camera>();
    std::vector<Vector2>& points = Object().Get<EdgeCollider2D>().points;
    points.clear();
    // The first corner is repeated to close the outline.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1), Vector2(0, 0)})
        points.emplace_back(Object().InverseTransformPoint(camera.ScreenToWorldPoint(corner * ScreenSize())));
}

void ResponsiveCamera::Update() {
    if (ScreenSize() != lastScreenSize)
        Fit();
}

void ResponsiveCamera::Fit() {
    lastScreenSize = ScreenSize();
    UpdateCamSize(Object().Get<Camera>().orthographicSize);
    // Must follow the resize, since the corners are projected through the camera.
    if (autoAddCameraEdgeCollider)
        CreateEdgeCollider();
}

void KandrelAutoSizeBox2DColliderWithRectTransform::Update() {
    if (autoSizeOnUpdate)
        Fit();
}

void KandrelAutoSizeBox2DColliderWithRectTransform::Fit() {
    Object().Get<BoxCollider2D>().size = Object().Get<RectTransform>().Size();
}

} // namespace Kandrel

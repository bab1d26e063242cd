/*
 * Finds the root canvas of an object, converts between canvas units and screen pixels, and lets
 * canvases, groups and masks change the WidgetState that their branch receives.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Device.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

Canvas* TopmostCanvas(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    Canvas* above = parent ? TopmostCanvas(*parent) : nullptr;
    // The parent's answer comes first, so a canvas counts only when there is none above it.
    return above ? above : object.TryGet<Canvas>();
}

} // namespace

Canvas& Canvas::RootOf(const SceneObject& object) {
    if (Canvas* root = TopmostCanvas(object))
        return *root;
    throw std::logic_error(object.Path() + " is not on a canvas");
}

bool Canvas::IsRoot() const {
    return TopmostCanvas(Object()) == this;
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Object().TryGet<CanvasScaler>();
    return scaler ? scaler->ScaleFor(ScreenSize()) : 1;
}

Affine Canvas::WorldToScreen() const {
    const float scale = ScaleFactor();
    // The canvas origin is the middle of the screen: on a width of 800 at factor 2, x = 100 lands
    // on pixel 600.
    return {{scale, 0}, {0, scale}, ScreenSize() * 0.5f};
}

Vector3 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    return {(screenPoint - ScreenSize() * 0.5f) / ScaleFactor(), 0};
}

void Canvas::CoverScreen() {
    Transform().size = ScreenSize() / ScaleFactor();
}

void Canvas::Affect(WidgetState& state) const {
    if (overrideSorting) {
        state.sortingOrder = sortingOrder;
        // A canvas with its own order also escapes the masks above it.
        state.clip.reset();
    }
}

void Canvas::Awake() {
    UiSystem::Current().Add(*this);
    if (IsRoot())
        CoverScreen();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // At least one pixel is assumed, so the factor that others divide by does not become 0 on an
    // empty screen.
    const Vector2 ratio = glm::max(screenSize, Vector2(1)) / referenceResolution;
    if (!matchWidthOrHeight)
        return std::min(ratio.x, ratio.y);
    // Ratios of 1.5 and 2 give 1.5 when unset, and about 1.73 at a match of 0.5.
    return std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

void CanvasGroup::Affect(WidgetState& state) const {
    state.tint.a *= std::clamp(alpha, 0.0f, 1.0f);
    // Once false, it stays false for the groups below.
    state.blocksRaycasts &= blocksRaycasts;
}

void RectMask::Affect(WidgetState& state) const {
    Rect clip = state.toScreen.Bounds(Transform().LocalRect());
    if (state.clip) {
        clip.min = glm::max(clip.min, state.clip->min);
        // Masks that do not overlap give an empty rectangle, not an inverted one: 50 to 80 inside
        // 0 to 30 becomes 50 to 50.
        clip.max = glm::max(clip.min, glm::min(clip.max, state.clip->max));
    }
    state.clip = clip;
}

} // namespace Engine

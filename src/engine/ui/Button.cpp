/*
 * Decides whether a control can be used and shows its state. Pointer messages only set `isHeld`,
 * Update moves `depth` towards it, and Affect turns `depth` into tint and scale on the passed
 * state, leaving the stored values alone.
 */
#include "engine/ui/Button.h"

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr float sinkSeconds = 0.06f;

/// Multiplies `color` by `tint`, as far as `amount` says.
void Tint(Color& color, const Color& tint, float amount = 1) {
    // An amount of 0.5 with a tint channel of 0.9 multiplies by 0.95.
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a})
        color.*channel *= std::lerp(1.0f, tint.*channel, amount);
}

} // namespace

bool Selectable::IsInteractable() const {
    if (!interactable || !IsRunning())
        return false;
    for (Ref<SceneObject> above = Object(); above; above = above->Parent()) {
        if (const auto* group = above->TryGet<CanvasGroup>(); group && group->IsRunning() && !group->interactable)
            return false;
    }
    return true;
}

void Selectable::Affect(WidgetState& state) const {
    if (state.isDrawing && !IsInteractable())
        Tint(state.tint, disabledTint);
}

void Button::Affect(WidgetState& state) const {
    Selectable::Affect(state);
    // The pressed look applies to drawing only, so the shrinking does not alter the state of other
    // walks.
    if (!state.isDrawing || depth == 0)
        return;
    Tint(state.tint, pressedTint, depth);
    const float scale = std::lerp(1.0f, pressedScale, depth);
    // The offset keeps the centre in place: at scale 0.93 a centre of 100 gives 93 + 7 = 100.
    state.toScreen = state.toScreen * Affine{{scale, 0}, {0, scale}, Transform().LocalRect().Center() * (1 - scale)};
}

void Button::Update() {
    // A frame of 0.03 s moves `depth` by 0.5. Unscaled time keeps this independent of the game's
    // time scale.
    const float step = Time::DeltaTime(TimeMode::Unscaled) / sinkSeconds;
    depth = std::clamp(isHeld ? depth + step : depth - step, 0.0f, 1.0f);
}

void Button::OnDisable() {
    isHeld = false;
    depth = 0;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        OnClick.Fire();
}

} // namespace Engine

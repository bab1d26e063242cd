#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// A control. Its whole rectangle catches the pointer, and its looks take in everything below it without touching
/// their scale or colours, so they never fight a tween.
class Selectable : public Widget, public IPressHandler {
public:
    bool interactable = true;
    Color disabledTint{0.8f, 0.76f, 0.8f, 0.7f};

    /// Running, `interactable`, and in no canvas group that is not.
    bool IsInteractable() const;

    void Affect(WidgetState& state) const override;
    bool IsRaycastTarget() const override { return true; }

    DESCRIBE(Selectable, (Widget), interactable, disabledTint)
};

class Button : public Selectable {
public:
    Event<> OnClick;
    float pressedScale = 0.93f;
    Color pressedTint{0.92f, 0.9f, 0.92f, 1};

    void Affect(WidgetState& state) const override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { isHeld = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { isHeld = false; }
    void OnPointerClick(const PointerEvent&) override;

private:
    bool isHeld = false;
    /// How far it has sunk, from 0 to 1.
    float depth = 0;

    DESCRIBE(Button, (Selectable), pressedScale, pressedTint)
};

} // namespace Engine

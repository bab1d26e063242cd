#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// In screen pixels.
struct PointerEvent {
    Vector2 position{};
    Vector2 pressPosition{};
};

/// A press goes to the nearest object, from the one that was hit upwards, that has such a component.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, however it ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pointer was let go over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Found as a press handler is. A drag ends the press of any other object, without a click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(Vector2 /*notches*/) {}
};

/// Told when the pointer comes over, or leaves, its object and everything below it.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

/// Has the keyboard from a press on its object until a press elsewhere.
class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    virtual void OnKey(Key key) = 0;
    virtual void OnText(std::string_view utf8) = 0;
};

/// Hands the window's input to the widgets. While it is disabled, or there is none, they get nothing.
class EventSystem final : public Component {
public:
    /// The first one that woke and still lives; empty when there is none.
    static Ref<EventSystem> Current();

    /// Whether the interface covers that point, taking input or not.
    static bool IsOverUi(Vector2 screenPoint);
    static bool IsPointerOverUi() { return IsOverUi(Input::Current().MousePosition()); }

    /// A screen point at which a tap would now reach `target` or something below it. None when it is inactive,
    /// disabled, invisible, off the screen or covered, or while input is switched off.
    static std::optional<Vector2> FindTapPoint(SceneObject& target);

    /// Delivers this frame's input.
    void Dispatch(const InputState& input);

    Ref<SceneObject> Focused() const { return focused; }

private:
    void Awake() override;
    void OnDisable() override { Release(false); }

    void DispatchPointer(const InputState& input);
    void Press(const Ref<SceneObject>& hit);
    void Move();
    void Release(bool isClick);
    void Hover(const Ref<SceneObject>& hit);

    PointerEvent pointer;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragTarget;
    Ref<SceneObject> focused;
    /// What the pointer is over, and every object above that.
    std::vector<Ref<SceneObject>> hovered;
    bool isDragging = false;

    DESCRIBE(EventSystem, (Component))
};

} // namespace Engine

/*
 * Turns input into messages for the handlers on interface objects. A raycast finds the object
 * under the pointer, and the nearest object at or above it with the right handler receives the
 * message. Press remembers who was pressed, who may be dragged and who has the keyboard; Move and
 * Release then work with those, wherever the pointer has gone. Keys and text go to the focused
 * object.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/PerApp.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

/// A share of the screen's width: a child's finger wobbles.
constexpr float dragThreshold = 0.02f;

using EventSystems = std::vector<Ref<EventSystem>>;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<SceneObject>& object) {
    // Collected as references before anything is sent, since a handler may add or destroy
    // components of the same object.
    std::vector<Ref<Component>> handlers;
    if (object) {
        for (const auto& component : object->Components()) {
            if (component->IsRunning() && Cast<Handler>(component.get()))
                handlers.emplace_back(*component);
        }
    }
    return handlers;
}

template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
    // Ends empty when nobody up to the top handles the message, and Send to an empty object does
    // nothing.
    while (object && HandlersOn<Handler>(object).empty())
        object = object->Parent();
    return object;
}

template <class Handler, class... Parameters>
void Send(const Ref<SceneObject>& object, void (Handler::*message)(Parameters...), const auto&... arguments) {
    for (const Ref<Component>& handler : HandlersOn<Handler>(object)) {
        // A component that destroys itself keeps its memory until the frame ends.
        if (Component* component = handler.TryGet()) {
            Log::Guard([&] { (dynamic_cast<Handler&>(*component).*message)(arguments...); },
                       [&] { return component->DebugName(); });
        }
    }
}

bool IsFadedOut(const SceneObject& object) {
    const auto* group = object.TryGet<CanvasGroup>();
    // One running group at zero alpha anywhere above is enough.
    return (group && group->IsRunning() && group->alpha <= 0) || (object.Parent() && IsFadedOut(*object.Parent()));
}

} // namespace

Ref<EventSystem> EventSystem::Current() {
    auto& all = PerApp<EventSystems>();
    // Dead entries are dropped at each call, so the current system is the earliest awoken one that
    // still lives.
    std::erase(all, nullptr);
    return all.empty() ? nullptr : all.front();
}

void EventSystem::Awake() {
    PerApp<EventSystems>().emplace_back(this);
}

bool EventSystem::IsOverUi(Vector2 screenPoint) {
    return static_cast<bool>(UiSystem::Current().Raycast(screenPoint));
}

std::optional<Vector2> EventSystem::FindTapPoint(SceneObject& target) {
    const auto* control = target.TryGet<Selectable>();
    // A tap needs a running event system and an active, visible target on a canvas; a control must
    // be interactable too.
    if (!Current() || !Current()->IsRunning() || !target.IsActiveInHierarchy() || !target.TryGetInParents<Canvas>() ||
        IsFadedOut(target) || (control && !control->IsInteractable()))
        return std::nullopt;

    UiSystem& ui = UiSystem::Current();
    const Rect screen{{}, ScreenSize()};
    const Rect box = RectTransform::Of(target).ScreenRect();
    // Tries the centre first, then points around it in case something covers the centre. A box
    // from x = 100 with width 200 is tried at 200, 140 and 260.
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vector2 point = box.min + box.Size() * Vector2(x, y);
            const Ref<SceneObject> hit = screen.Contains(point) ? ui.Raycast(point) : nullptr;
            // For a control the press must also arrive at the target itself: a button nested
            // inside it would take the tap.
            if (hit && hit->IsWithin(target) && (!control || Nearest<IPressHandler>(hit).TryGet() == &target))
                return point;
        }
    }
    return std::nullopt;
}

void EventSystem::Dispatch(const InputState& input) {
    if (!IsRunning())
        return;
    // The pointer goes first, so a press that moves the focus also decides who gets this frame's
    // text and keys.
    DispatchPointer(input);
    if (!input.TypedText().empty())
        Send(focused, &IKeyHandler::OnText, input.TypedText());
    for (const Key key : input.KeyStrokes())
        Send(focused, &IKeyHandler::OnKey, key);
}

void EventSystem::DispatchPointer(const InputState& input) {
    // Stores the new position and compares the old one with it in a single step.
    const bool hasMoved = std::exchange(pointer.position, input.MousePosition()) != input.MousePosition();
    const bool hasScrolled = input.WheelDelta() != Vector2(0);
    // Only the first touch is followed.
    const TouchPhase phase = input.Touches().empty() ? TouchPhase::Stationary : input.Touches().front().phase;
    // Without input there is no raycast, so something that slides under a resting pointer gets no
    // hover message yet.
    if (!hasMoved && !hasScrolled && phase == TouchPhase::Stationary)
        return;

    const Ref<SceneObject> hit = UiSystem::Current().Raycast(pointer.position);
    Hover(hit);
    if (hasScrolled)
        Send(Nearest<IDragHandler>(hit), &IDragHandler::OnWheel, input.WheelDelta());
    // A new touch does not count as movement, or its jump from the last position could start a
    // drag.
    if (phase == TouchPhase::Began)
        Press(hit);
    else if (hasMoved)
        Move();
    // Comes after Move, so the last movement is delivered before the release. A click needs the
    // pointer to end over the object that was pressed; a cancelled touch gives none.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        Release(phase == TouchPhase::Ended && Nearest<IPressHandler>(hit) == pressed);
}

void EventSystem::Press(const Ref<SceneObject>& hit) {
    // Ends a press that is still open, without a click, before its targets are overwritten.
    Release(false);
    pointer.pressPosition = pointer.position;
    pressed = Nearest<IPressHandler>(hit);
    dragTarget = Nearest<IDragHandler>(hit);
    // A press where nothing handles keys clears the focus.
    focused = Nearest<IKeyHandler>(hit);
    Send(pressed, &IPressHandler::OnPointerDown, pointer);
}

void EventSystem::Move() {
    if (!dragTarget)
        return;
    if (!isDragging) {
        // On a screen 1000 pixels wide the drag starts at 20 pixels from the press.
        if (glm::distance(pointer.position, pointer.pressPosition) < dragThreshold * ScreenSize().x)
            return;
        isDragging = true;
        // The drag takes the press away from another object, such as a button in a scrolling list.
        // With `pressed` empty, the later release clicks nothing. An object that handles both
        // keeps its press.
        if (pressed != dragTarget)
            Send(std::exchange(pressed, {}), &IPressHandler::OnPointerUp, pointer);
        Send(dragTarget, &IDragHandler::OnBeginDrag, pointer);
    }
    Send(dragTarget, &IDragHandler::OnDrag, pointer);
}

void EventSystem::Release(bool isClick) {
    // Cleared first: a click often switches this system off, which comes back here.
    const Ref<SceneObject> wasPressed = std::exchange(pressed, {});
    const Ref<SceneObject> wasDragged = std::exchange(dragTarget, {});
    if (std::exchange(isDragging, false))
        Send(wasDragged, &IDragHandler::OnEndDrag, pointer);
    // Sent before the click, so a handler has let go by the time it acts on the click.
    Send(wasPressed, &IPressHandler::OnPointerUp, pointer);
    if (isClick)
        Send(wasPressed, &IPressHandler::OnPointerClick, pointer);
}

void EventSystem::Hover(const Ref<SceneObject>& hit) {
    std::vector<Ref<SceneObject>> now;
    // The whole chain up to the top counts as hovered, so moving between two children sends their
    // parent neither exit nor enter.
    for (Ref<SceneObject> object = hit; object; object = object->Parent())
        now.push_back(object);
    // The new chain is stored before any message goes out, and exits are sent before enters.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, now);
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::find(now, object) == now.end())
            Send(object, &IHoverHandler::OnPointerExit);
    }
    for (const Ref<SceneObject>& object : now) {
        if (std::ranges::find(before, object) == before.end())
            Send(object, &IHoverHandler::OnPointerEnter);
    }
}

} // namespace Engine

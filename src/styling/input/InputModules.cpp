/*
 * Turns the steps of a touch into calls on whatever lies under it. Execute sorts the steps;
 * PointerModule handles presses and buttons, DragDropModule carries one dragged object from Begin
 * to End.
 */
#include "styling/input/InputModules.h"

#include "game/camera/ExtensionMethods.h"

namespace Quillaro {

using ExtensionMethods::ToWorldPosition;

void BaseInputModule::Execute(const Touch& touch, bool isOverUi) {
    using enum TouchFeed::Step;
    // Without a step to report, the touch counts as resting.
    switch (feed.Follow(touch, isOverUi).value_or(Rest)) {
    case Begin:
        return OnBegin(touch.position);
    case Move:
        return OnMove(touch.position);
    case Rest:
        return;
    case End:
        return OnEnd(touch.position);
    }
}

int BaseInputModule::FireRaycast(Vector2 touchPosition) {
    // The zero direction makes the cast a test of that one point.
    return Physics2D::Current().Raycast(ToWorldPosition(touchPosition), {}, raycastHitBuffer);
}

void PointerModule::OnBegin(Vector2 position) {
    const int hits = FireRaycast(position);
    if (const auto target = TryGetTouchEvent<IPointerDown>(hits))
        target->OnPointerDown(ToWorldPosition(position));
    if (const auto button = TryGetTouchEvent<IPointerAsButton>(hits))
        pointerAsButton = button;
}

void PointerModule::OnEnd(Vector2 position) {
    const int hits = FireRaycast(position);
    if (const auto target = TryGetTouchEvent<IPointerUp>(hits))
        target->OnPointerUp(ToWorldPosition(position));
    // A button fires only if press and release hit the same one. It is forgotten before the call.
    if (pointerAsButton && TryGetTouchEvent<IPointerAsButton>(hits) == pointerAsButton)
        std::exchange(pointerAsButton, {})->OnPointerAsButton(ToWorldPosition(position));
}

void DragDropModule::OnBegin(Vector2 position) {
    // A touch that hits nothing draggable clears the last drag.
    dragCache = TryGetTouchEvent<IDrag>(FireRaycast(position));
    if (dragCache)
        dragCache->OnBeginDrag(ToWorldPosition(position));
}

void DragDropModule::OnMove(Vector2 position) {
    if (dragCache)
        dragCache->OnDrag(ToWorldPosition(position));
}

void DragDropModule::OnEnd(Vector2 position) {
    // Empty if nothing was dragged or the object has gone.
    IDrag* drag = std::exchange(dragCache, {}).TryGet();
    if (!drag)
        return;
    const Vector2 world = ToWorldPosition(position);
    drag->OnEndDrag(world);
    // A target of another type triggers neither DragFailed nor DragSucceed; OnEnd follows in each
    // case.
    if (const auto drop = TryGetTouchEvent<IDrop>(FireRaycast(position)); !drop) {
        drag->DragFailed();
    } else if (drop->GetItemType() == drag->GetItemType()) {
        drop->OnDropSucceed(world);
        drag->DragSucceed();
    }
    drag->OnEnd();
}

} // namespace Quillaro

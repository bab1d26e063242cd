/*
 * Drags an item with the mouse and reports it as put on when a ray cast at release meets a
 * collider tagged with its type.
 */
#include "styling/dress_up/DressUpItemController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "game/GameSignals.h"
#include "game/camera/ExtensionMethods.h"

namespace Quillaro {
namespace {

Vector3 PointerInWorld() {
    return {ExtensionMethods::ToWorldPosition(Input::Current().MousePosition()), 0};
}

} // namespace

void DressUpItemController::OnMouseDown() {
    // Keeps the grip: an item at x 3 pressed at x 2 stays 1 to the right of the pointer.
    offset = Object().Position() - PointerInWorld();
}

void DressUpItemController::OnMouseDrag() {
    Object().SetPosition(PointerInWorld() + offset);
}

void DressUpItemController::OnMouseUp() {
    auto& collider = Object().Get<Collider2D>();
    const Vector2 origin = Camera::Main()->Object().Position();
    // Off during the cast, or the ray could hit the item itself.
    collider.SetEnabled(false);
    const RaycastHit2D hit = Physics2D::Current().Raycast(origin, Vector2(PointerInWorld()) - origin);
    collider.SetEnabled(true);
    if (hit && hit.collider->Object().tag == TextOf(itemType)) {
        Log::Info("HIT HIT HIT");
        signalBus->Fire(DressUpSignal{itemType, itemName});
        Object().SetActive(false);
    }
}

} // namespace Quillaro

/*
 * Reads the first touch on each tick while switched on and runs it through the drag module, then
 * the tap module, with one shared answer to whether it lies over the interface.
 */
#include "styling/input/PlayerInputSystem.h"

#include "engine/core/Scheduler.h"
#include "engine/ui/EventSystem.h"

namespace Quillaro {

void PlayerInputSystem::Tick() {
    if (isActive)
        Dispatch();
}

Task<> PlayerInputSystem::OnMouseDownSucceed() {
    co_await Delay(0.1);
    Dispatch();
}

void PlayerInputSystem::Dispatch() {
    if (Input::Current().TouchCount() == 0)
        return;
    const Touch touch = Input::Current().Touches().front();
    const bool isOverUi = EventSystem::IsPointerOverUi();
    dragDropModule.Execute(touch, isOverUi);
    pointerInputModule.Execute(touch, isOverUi);
}

} // namespace Quillaro

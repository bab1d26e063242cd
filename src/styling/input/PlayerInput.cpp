#include "styling/input/PlayerInput.h"

#include "engine/device/Device.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "game/GameSignals.h"
#include "game/camera/ExtensionMethods.h"
#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"
#include "game/states/OpeningStates.h"
#include "screenflow/presenters/BasePopupPresenter.h"

namespace Quillaro {

bool PlayerInput::IsMouseButtonDown() {
    return Input::Current().GetMouseButtonDown(0) || Input::Current().GetMouseButtonDown(1);
}

bool PlayerInput::IsMouseButtonUp() {
    return Input::Current().GetMouseButtonUp(0) || Input::Current().GetMouseButtonUp(1);
}

bool PlayerInput::IsMouseButton() {
    return Input::Current().GetMouseButton(0) || Input::Current().GetMouseButton(1);
}

bool PlayerInput::IsListening() const {
    const Vector2 pointer = Input::Current().MousePosition();
    const Vector2 screen = ScreenSize();
    return isActive && pointer.x >= 0 && pointer.y >= 0 && pointer.x < screen.x && pointer.y < screen.y &&
           states->IsIn<DressUpState, DressUpBoyState, FirstTimeOpenGameState, FirstDressUpBoyState, MakeUpState>();
}

void PlayerInput::Update() {
    const Vector2 pointer = Input::Current().MousePosition();
    if (IsMouseButtonDown()) {
        touchStartPos.reset();
        if (IsListening())
            OnPress(pointer);
    }
    if (IsMouseButtonUp()) {
        // A carry or a stroke marks the press that it happens in, and the release of that press ends it, whatever the
        // press began on: left for the next press, the mark would swallow a real swipe.
        const bool wasDragging = std::exchange(gameLevelData->IsDragItem, false);
        if (const auto start = std::exchange(touchStartPos, {}); start && !wasDragging && IsListening())
            DetectSwipeDirection(pointer - *start);
    }
}

void PlayerInput::OnPress(Vector2 position) {
    // The carousels are themselves interface; anywhere else a press on the interface is not meant for the world.
    const bool isChoosing = states->IsIn<FirstTimeOpenGameState, FirstDressUpBoyState>() &&
                            !screenManager->CurrentActiveScreen().Value().As<PopupPresenter>();
    if (EventSystem::IsOverUi(position) && !isChoosing)
        return;
    const Vector2 world = ExtensionMethods::ToWorldPosition(position);
    if (!Physics2D::Current().Raycast(world))
        touchStartPos = position;
    signalBus->Fire(OnMouseDownSignal{Vector3(world, 0)});
}

void PlayerInput::DetectSwipeDirection(Vector2 travel) {
    constexpr float shortestSwipe = 50;
    if (gameLevelData->ItemModel)
        return;
    if (glm::length(travel) >= shortestSwipe)
        signalBus->Fire(PlayerSwipeOrientSignal{travel.x > 0 ? SwipeOrient::Right : SwipeOrient::Left});
}

} // namespace Quillaro

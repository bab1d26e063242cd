#include "styling/dress_up/BaseItem.h"

#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "game/GameSignals.h"
#include "game/camera/ExtensionMethods.h"
#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"

namespace Quillaro {

bool IsDressing(const GameStateController& states) {
    return states.IsIn<DressUpState, DressUpBoyState>();
}

void BaseItem::Update() {
    if (Input::Current().TouchCount() == 0 || !gameLevelData)
        return;
    const Touch touch = Input::Current().Touches().front();
    if (touch.phase == TouchPhase::Began)
        beganOnUi = EventSystem::IsOverUi(touch.position);
    if (beganOnUi || !gameLevelData->IsTouchEnable || !IsDressing(*states))
        return;

    const Vector2 world = ExtensionMethods::ToWorldPosition(touch.position);
    switch (touch.phase) {
    case TouchPhase::Began:
        return Begin({world, 0});
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        return Moved(world, touch.position);
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        return End({world, 0});
    }
}

void ItemDropController::OnInjected() {
    signalBus->Subscribe<OnMouseSignal>(*this, [this](const OnMouseSignal& press) {
        if (IsDressing(*states))
            TryDrop(press.WorldPosition);
    });
}

void ItemDropController::TryDrop(Vector2 point) {
    const std::optional<ItemModel>& held = gameLevelData->ItemModel;
    const auto* zone = Object().TryGet<BoxCollider2D>();
    if (!held || held->ItemType != itemType || !zone || !zone->Bounds().Contains(point))
        return;
    signalBus->Fire(DragSucceedSignal{held->ItemName});
    signalBus->Fire<EndDragSignal>();
    soundService->PlaySound(SoundStaticValue::DragSucceed);
    gameLevelData->ItemModel.reset();
}

} // namespace Quillaro

/*
 * Passes the first touch on to clothes and drop zones, and lets a zone claim the held item. Update
 * turns the touch into Begin, Moved and End calls, and ItemDropController tries a drop on each
 * move as well as on OnMouseSignal. The held item lives in the shared GameLevelData, so once one
 * zone has cleared it the others find nothing to claim.
 */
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
    // True just for a touch that begins over the UI, not for one that slides there later.
    const bool isOverUi = touch.phase == TouchPhase::Began && EventSystem::IsOverUi(touch.position);
    const auto step = feed.Follow(touch, isOverUi, gameLevelData->IsTouchEnable && IsDressing(*states));
    if (!step)
        return;

    const Vector2 world = ExtensionMethods::ToWorldPosition(touch.position);
    switch (*step) {
    case TouchFeed::Step::Begin:
        return Begin({world, 0});
    case TouchFeed::Step::Move:
    // A resting finger counts as a move, so a zone keeps testing its position.
    case TouchFeed::Step::Rest:
        return Moved(world, touch.position);
    case TouchFeed::Step::End:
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
    // The empty check comes first because the next test dereferences the held item.
    if (!held || held->ItemType != itemType || !zone || !zone->Bounds().Contains(point))
        return;
    // The reference points at the shared item, so the reset has to come last: the signal still
    // reads its name.
    signalBus->Fire(DragSucceedSignal{held->ItemName});
    signalBus->Fire<EndDragSignal>();
    soundService->PlaySound(SoundStaticValue::DragSucceed);
    gameLevelData->ItemModel.reset();
}

} // namespace Quillaro

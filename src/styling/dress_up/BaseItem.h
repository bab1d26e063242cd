#pragma once

#include "engine/di/SignalBus.h"
#include "game/data/GameData.h"
#include "game/services/QuillaroSoundService.h"
#include "game/states/GameStateController.h"
#include "styling/input/TouchFeed.h"

namespace Quillaro {

/// Whether a doll, the girl or the boy, is being dressed.
bool IsDressing(const GameStateController& states);

/// The base of clothes and of their drop zones. While an item is held, all of them are fed the first touch.
class BaseItem : public Component {
protected:
    virtual void Begin(Vector3 /*world*/) {}
    virtual void Moved(Vector2 /*world*/, Vector2 /*screen*/) {}
    virtual void End(Vector3 /*world*/) {}

    void Update() override;

    ItemType itemType{};
    Injected<SignalBus> signalBus;
    Injected<GameStateController> states;
    Injected<GameLevelData> gameLevelData;
    Injected<QuillaroSoundService> soundService;

private:
    TouchFeed feed;

    DESCRIBE(BaseItem, (Component), itemType, signalBus, states, gameLevelData, soundService)
};

/// A doll's zone for one type of item: the bounds of its collider. A held item of that type is worn as soon as the
/// finger is inside.
class ItemDropController final : public BaseItem {
    void OnInjected() override;
    void Moved(Vector2 world, Vector2) override { TryDrop(world); }
    void TryDrop(Vector2 point);

    DESCRIBE(ItemDropController, (BaseItem))
};

} // namespace Quillaro

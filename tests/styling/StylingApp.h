#pragma once

#include <gmock/gmock.h>

#include "game/screens/DressUpScreens.h"
#include "game/states/LevelStates.h"
#include "styling/dress_up/ItemDragController.h"
#include "styling/input/PlayerInput.h"
#include "support/GameApp.h"
#include "template/controllers/KandrelLevelDataController.h"

namespace Quillaro {

/// The game in the dress-up of a level, the first by default, with a player's moves.
struct StylingApp : Testing::GameApp {
    explicit StylingApp(const Testing::GameAppSettings& settings = {}, int level = 1) : GameApp(settings) {
        if (auto& levels = Get<KandrelLevelDataController>(); levels.CurrentLevel() != level)
            levels.SelectLevel(level);
        StartLevel();
    }

    template <class T>
    static Ref<T> Find(const std::function<bool(const T&)>& matches = [](const T&) { return true; }) {
        for (const Ref<T>& component : World::Current().FindAll<T>()) {
            if (matches(*component))
                return component;
        }
        return {};
    }
    static Ref<ItemDragController> Item(std::string_view name) {
        return Find<ItemDragController>([&](const ItemDragController& item) { return item.ItemName() == name; });
    }
    GameLevelData& Level() { return Get<GameLevelData>(); }
    LookSlot Stored(ItemType type) { return Get<ItemService>().GetData(DollType::MainCharacter, type, 1); }
    bool InputIsOn() { return Get<IPlayerInputSystem>().IsActive() && Get<PlayerInput>().IsActive(); }

    /// Along the bottom edge, where there is never anything to hit.
    void Swipe(float pixels) { Drag({360, 12}, {360 + pixels, 12}, 2); }
    void TurnPage(float pixels = -100) {
        Swipe(pixels);
        RunFor(1.2);
    }
    void Pick(std::string_view name) {
        Tap(ToScreen(Item(name)->Object()));
        RunFor(1.1);
    }
    /// Taps the middle of the zone of the item in the hand.
    void Drop() {
        const std::string bone = "Bones/" + TextOf(Level().ItemModel.value().ItemType);
        Tap(ToScreen(*Get<GameData>().GirlDollObj->Find(bone)));
    }
    void Wear(std::string_view name) {
        Pick(name);
        Drop();
        RunFor(1.6);
    }
};

} // namespace Quillaro

#pragma once

#include "game/GameSignals.h"
#include "game/data/GameData.h"
#include "game/data/GameTables.h"
#include "game/services/ItemService.h"
#include "game/states/GameStateController.h"
#include "styling/hand/HandController.h"
#include "styling/hand/VfxManager.h"

namespace Quillaro {

/// Switches on the colliders of the zones whose type has that name, and off all the others.
void OpenZones(const std::vector<DressUpComponent>& zones, std::string_view itemTypeName);

/// Puts dropped clothes on a doll, takes off what they replace and stores her look.
class CharacterBone final : public Component {
    void OnInjected() override;
    Task<> OnDressUp(DressUpSignal dropped);
    void TakeItemOff(ItemType itemType, const std::string& itemNameNew);
    /// A one-piece outfit and a shirt or trousers exclude each other.
    void ConfigShirtFull(const DressUpSignal& worn);
    void ReleaseHandAndCamera();

    DollType dollType = DollType::MainCharacter;
    std::vector<DressUpComponent> listDressUpItem;
    Injected<SignalBus> signalBus;
    Injected<ItemService> itemService;
    Injected<ItemOffsetBlueprint> itemOffsets;
    Injected<KandrelLevelDataController> levels;
    Injected<HandController> hand;
    Injected<VfxManager> vfxManager;
    Injected<CameraController> camera;
    Injected<IDataConfig> dataConfig;
    Injected<GameStateController> states;
    Injected<GameData> gameData;
    /// The item on its way from the finger to its place.
    Tween arrival;

    DESCRIBE(CharacterBone, (Component), dollType, listDressUpItem, signalBus, itemService, itemOffsets, levels, hand,
             vfxManager, camera, dataConfig, states, gameData)
};

} // namespace Quillaro

#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/GameSignals.h"
#include "game/data/GameData.h"
#include "game/data/GameTables.h"
#include "game/services/ItemService.h"
#include "styling/input/TouchInterfaces.h"

namespace Quillaro {

/// The root of the close-up, which starts with smudges on the face.
class MakeUpView final : public Component {
    void OnInjected() override { signalBus->Fire(StartMakeUpSignal{.IsAcne = true}); }

    Injected<SignalBus> signalBus;

    DESCRIBE(MakeUpView, (Component), signalBus)
};

/// Opens the zone of the tool in the hand, and shows or hides the smudges.
class MakeUpBoneController final : public Component {
    void OnInjected() override;

    std::vector<DressUpComponent> listMakeUpItem;
    Ref<SceneObject> acne;
    Injected<SignalBus> signalBus;

    DESCRIBE(MakeUpBoneController, (Component), listMakeUpItem, acne, signalBus)
};

/// A zone of the face, with the path along which a tool dropped on it wipes.
class WipeZone : public Component, public IDrop {
public:
    ItemType GetItemType() const override { return itemType; }

protected:
    void Start() override;

    ItemType itemType{};
    WipePath path;
    Injected<SignalBus> signalBus;
    Injected<GameData> gameData;

private:
    /// The first two are the ends of the path.
    std::vector<Ref<SceneObject>> listTransform;

    DESCRIBE(WipeZone, (Component), itemType, listTransform, signalBus, gameData)
};

/// The zone of one colour layer, which it tints and stores.
class MakeUpDrop final : public WipeZone {
public:
    void OnDropSucceed(Vector2) override { signalBus->Fire(MakeUpItemMoveSignal{itemType, path}); }
    const SpriteRenderer& SpriteRenderer() const { return *spriteRenderer; }

private:
    void OnInjected() override;
    void OnMakeUpItem(const MakeUpItem& applied);
    void ResetMakeUp();

    Ref<Engine::SpriteRenderer> spriteRenderer;
    /// From the sponge's drop until it has wiped the face: a stroke that lands meanwhile is wiped off with the rest.
    bool isBeingWiped = false;
    Injected<MiscParamColorBlueprint> colors;
    Injected<ItemService> itemService;
    Injected<KandrelLevelDataController> levels;

    DESCRIBE(MakeUpDrop, (WipeZone), spriteRenderer, colors, itemService, levels)
};

class FaceCreamDrop final : public WipeZone {
public:
    void OnDropSucceed(Vector2) override;

    DESCRIBE(FaceCreamDrop, (WipeZone))
};

class MakeUpCleanerDrop final : public WipeZone {
public:
    void OnDropSucceed(Vector2) override;

    DESCRIBE(MakeUpCleanerDrop, (WipeZone))
};

} // namespace Quillaro

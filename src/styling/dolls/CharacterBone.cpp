/*
 * Dresses a doll in response to signals. Taking up an item opens the zones of its type, and a
 * successful drag closes them all again. A DressUpSignal then starts OnDressUp, which glides the
 * item to its bone, has the replaced clothes taken off, stores the new look and frees the hand and
 * camera. A change of game state completes a glide that is still running, so the steps after it
 * are carried out as well.
 */
#include "styling/dolls/CharacterBone.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "game/config/GameConstants.h"
#include "styling/dress_up/BaseItem.h"

namespace Quillaro {

// The zone's type is turned into text because the signal names the held item's type as a string.
void OpenZones(const std::vector<DressUpComponent>& zones, std::string_view itemTypeName) {
    for (const DressUpComponent& zone : zones)
        zone.obj->Get<BoxCollider2D>().SetEnabled(TextOf(zone.itemType) == itemTypeName);
}

void CharacterBone::OnInjected() {
    const auto closeZones = [this] { OpenZones(listDressUpItem, {}); };
    closeZones();
    signalBus->Subscribe<DressUpSignal>(*this, &CharacterBone::OnDressUp);
    signalBus->Subscribe<TakeItemOnSignal>(
        *this, [this](const TakeItemOnSignal& held) { OpenZones(listDressUpItem, held.ItemType); });
    signalBus->Subscribe<DragSucceedSignal>(*this, closeZones);
    signalBus->Subscribe<TurnOffColliderSignal>(*this, closeZones);
    // Done or Start may be pressed while an item is still on its way: it counts as worn.
    signalBus->Subscribe<ChangeGameStateSignal>(*this, [this] { arrival.Complete(); });
}

// The signal is taken by value, since the coroutine reads it again after the glide, when the
// sender's copy may be gone.
Task<> CharacterBone::OnDressUp(DressUpSignal dropped) {
    const auto bone = std::ranges::find(listDressUpItem, dropped.ItemType, &DressUpComponent::itemType);
    const Ref<SceneObject> item = dropped.ItemObj;
    // A type that this doll has no zone for, or a missing item, ends here before anything is moved
    // or stored.
    if (bone == listDressUpItem.end() || !item)
        co_return;
    // The parent is set first because the offset below is a local position under the bone.
    item->SetParent(bone->obj);
    item->localScale = Vector3(1);
    const Vector3 offset = itemOffsets->GetDataById(dropped.ItemName).Offset;
    arrival = hand->Follow(Tweens::MoveLocal(*this, item, offset, 0.5f).SetEase(Ease::Linear), item);
    co_await arrival;

    // This must come before SetData: it reads the stored item to learn what to take off, and would
    // otherwise find the new one and leave the old one on.
    TakeItemOff(dropped.ItemType, dropped.ItemName);
    ConfigShirtFull(dropped);
    itemService->SetData(dollType, dropped.ItemType, levels->CurrentLevel(), dropped.ItemName);
    if (auto* group = item->TryGet<SortingGroup>())
        group->DestroyImmediate();
    vfxManager->SpawnVfx("VFX_Star", item->Position(), {}, 1);
    // The next pick may already have the hand and the camera.
    if (!gameData->IsClickItem)
        ReleaseHandAndCamera();
    // Asked after the glide, since the state may have changed in the meantime.
    if (IsDressing(*states))
        signalBus->Fire(DoneAnAction{ActionName::ShowTutSwipePage});
}

void CharacterBone::ReleaseHandAndCamera() {
    hand->ResetPositionWithAnim();
    if (dataConfig->IsLandscape)
        return;
    camera->OnStartEnd(false, 0.5f);
    if (IsDressing(*states)) {
        camera->ChangeCameraSize(dataConfig->CameraSizeDressUpState, 1, Ease::InOutSine);
        camera->SlideTo(-5, 1, Ease::Linear);
    }
}

void CharacterBone::TakeItemOff(ItemType itemType, const std::string& itemNameNew) {
    const LookSlot worn = itemService->GetData(dollType, itemType, levels->CurrentLevel());
    // Dropping the item that is already worn sends nothing, or the item just put on would be taken
    // off.
    if (worn && *worn != itemNameNew)
        signalBus->Fire(TakeItemOffSignal{*worn});
}

void CharacterBone::ConfigShirtFull(const DressUpSignal& worn) {
    using enum ItemType;
    // A ShirtFull sends off both Shirt and Pant. A Pant sends off ShirtFull alone, so a worn Shirt
    // stays.
    if (worn.ItemType == ShirtFull) {
        TakeItemOff(Shirt, worn.ItemName);
        TakeItemOff(Pant, worn.ItemName);
    } else if (worn.ItemType == Shirt || worn.ItemType == Pant) {
        TakeItemOff(ShirtFull, worn.ItemName);
    }
}

} // namespace Quillaro

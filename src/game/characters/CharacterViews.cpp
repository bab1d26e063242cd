/*
 * Dresses characters in the look stored for a level. LoadLook clears the earlier look, then starts
 * separate loads for the body and each filled slot, so garments appear as they arrive and one
 * failure does not stop the rest. The girl and the boy differ in their slots and body art, and the
 * girl also gets make-up.
 */
#include "game/characters/CharacterViews.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "styling/dress_up/BaseItem.h"

namespace Quillaro {
namespace {

/// Garments are made for the book. Worn in a story they are only pictures, and must not get in the way of a tap.
void MakeInert(const SceneObject& garment) {
    // Removal is immediate because the loop below asks again for a collider; one that lingered
    // would be found over and over.
    if (auto* item = garment.TryGet<BaseItem>())
        item->DestroyImmediate();
    while (auto* collider = garment.TryGet<Collider2D>())
        collider->DestroyImmediate();
}

} // namespace

void CharacterView::LoadLook(DollType doll, Ref<SpriteRenderer> body, std::string bodyAddress,
                             std::initializer_list<ItemType> slots) {
    // Reset comes before the clearing, so that a load left from the earlier look cannot add a
    // garment afterwards.
    look.Reset();
    std::ranges::for_each(std::exchange(worn, {}), GameData::DestroyAnObject);
    LoadBody(look, body, std::move(bodyAddress));
    for (const ItemType slot : slots) {
        const auto place = std::ranges::find(bone, slot, &DressUpComponent::itemType);
        // No stored item and an empty name both mean a bare slot.
        const std::string itemName = itemService->GetData(doll, slot, Level).value_or("");
        if (place != bone.end() && !itemName.empty())
            LoadSprite(look, place->obj, itemName);
    }
}

Task<> CharacterView::LoadBody(Scope&, Ref<SpriteRenderer> body, std::string address) {
    body->sprite = co_await gameAssets->LoadAssetAsync<Sprite>(address);
}

// The name is taken by value because the coroutine outlives the caller's loop variable. It serves
// both as the row id and as the asset address.
Task<> CharacterView::LoadSprite(Scope&, Ref<SceneObject> place, std::string itemName) {
    try {
        const Vector3 offset = itemOffsets->GetDataById(itemName).Offset;
        const auto original = co_await gameAssets->LoadAssetAsync<ObjectTemplate>(itemName);
        const Ref<SceneObject> garment = worn.emplace_back(container->Instantiate(original, place));
        garment->localPosition = offset;
        MakeInert(*garment);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Skipped the item '{}' of level {}: {}", itemName, Level, error.what()));
    }
}

// Reloads at once, unlike the boy's SetLevel, which only stores the number.
void MainCharacterData::SetLevel(int level) {
    Level = level;
    LoadMainCharacter();
}

void MainCharacterData::LoadMainCharacter() {
    using enum ItemType;
    LoadMakeUp(*itemService, *colors, Level);
    // Gives addresses of the form preloaded at start-up, such as "doll_Mavi".
    LoadLook(DollType::MainCharacter, mainSprite, "doll_" + TextOf(userData->Doll),
             {Hair, Shirt, Pant, Sock, Shoes, Item, HairAccessory, Jacket, Hand, ShirtFull});
}

void BoyCharacterData::BindData(int level, bool isEnable) {
    Level = level;
    LoadCharacterAsset();
    objEnable->SetActive(isEnable);
    objDisable->SetActive(!isEnable);
}

void BoyCharacterData::LoadCharacterAsset() {
    using enum ItemType;
    LoadLook(DollType::Boy, spriteCharacter, "boy_" + TextOf(userData->BoyDoll),
             {Shirt, Pant, Sock, Shoes, Item, Jacket});
}

} // namespace Quillaro

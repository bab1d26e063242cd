#include "game/services/ItemService.h"

#include "game/GameSignals.h"

namespace Quillaro {
namespace {

/// A slot is named after its item type, except that what she holds is `ItemRight`.
LookSlot& SlotOf(const CharacterData& look, ItemType itemType) {
    const std::string name = itemType == ItemType::Item ? "ItemRight" : TextOf(itemType);
    for (const ObjectRef slots : {Reflect(look.DressUpData), Reflect(look.MakeUpData)}) {
        if (const MemberInfo* member = slots.type->FindMember(name))
            return *member->In(slots.address).As<LookSlot>();
    }
    throw std::out_of_range("itemType: " + name + " has no slot");
}

} // namespace

ItemService::ItemService(UserData& userData, KandrelLevelDataController& levels, SignalBus& signalBus)
    : userData(userData), levels(levels) {
    // When the face is wiped, not when the cleaner is dropped: a stroke that lands in between must be wiped off both.
    signalBus.Subscribe<ResetItemMakeUp>(*this, &ItemService::ResetMakeUp);
}

void ItemService::SetData(DollType dollType, ItemType itemType, int level, std::string value) {
    SlotOf(userData.LevelData[level][dollType], itemType) = std::move(value);
}

LookSlot ItemService::GetData(DollType dollType, ItemType itemType, int level) const {
    const auto dolls = userData.LevelData.find(level);
    if (dolls == userData.LevelData.end() || !dolls->second.contains(dollType))
        return std::nullopt;
    return SlotOf(dolls->second.at(dollType), itemType);
}

CharacterData& ItemService::CharacterData() {
    return userData.LevelData[levels.CurrentLevel()][userData.CurrentDollDressUp];
}

void ItemService::ResetMakeUp() {
    for (const ItemType layer : {ItemType::EyeLiner, ItemType::Blush, ItemType::Lipstick})
        SetData(DollType::MainCharacter, layer, levels.CurrentLevel(), "");
}

} // namespace Quillaro

#pragma once

#include "engine/di/SignalBus.h"
#include "game/data/UserData.h"
#include "template/controllers/KandrelLevelDataController.h"

namespace Quillaro {

/// Reads and writes what each doll wears in each level. Levels are the player's own numbers, not rows of the table.
/// An item type without a slot (acne, the cleaner) is a `std::out_of_range` error.
class ItemService final : public Owner {
public:
    ItemService(UserData& userData, KandrelLevelDataController& levels, SignalBus& signalBus);

    void SetData(DollType dollType, ItemType itemType, int level, std::string value);
    /// None also when nothing at all is stored for that level or doll.
    LookSlot GetData(DollType dollType, ItemType itemType, int level) const;
    /// The look of the doll being dressed.
    Quillaro::CharacterData& CharacterData();

private:
    void ResetMakeUp();

    UserData& userData;
    KandrelLevelDataController& levels;
};

} // namespace Quillaro

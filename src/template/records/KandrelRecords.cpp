/*
 * Holds the parts of the records that need more than plain members: how an item is built and
 * ordered, what a stored level must satisfy, and which controller owns each record. typeid needs
 * the complete class, which is why the controller headers are included here and not in the
 * records' header.
 */
#include "template/records/KandrelRecords.h"

#include "template/controllers/KandrelAdsController.h"
#include "template/controllers/KandrelCommonController.h"
#include "template/controllers/KandrelFTUEDataController.h"
#include "template/controllers/KandrelGameSessionDataController.h"
#include "template/controllers/KandrelInventoryDataController.h"
#include "template/controllers/KandrelLeaderBoardDataController.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/controllers/KandrelSettingDataController.h"
#include "template/daily_reward/KandrelDailyRewardController.h"

namespace Kandrel {

KandrelItemData::KandrelItemData(std::string id, const KandrelShopRecord* shopRecord,
                                 const KandrelItemRecord* itemRecord, Status status)
    : Id(std::move(id)), CurrentStatus(status), ShopBlueprintRecord(shopRecord), ItemBlueprintRecord(itemRecord) {
    // The price of an item with the Ads flag counts ads: 3 means three to watch. Combined flags
    // match too, as SoftCurrency | Ads is 12 and 12 & 8 is not 0. Without a shop row the count
    // stays 0.
    if (shopRecord && Overlaps(shopRecord->UnlockType, UnlockType::Ads))
        RemainingAdsProgress = shopRecord->Price;
}

bool KandrelItemData::DefaultComparer::operator()(const KandrelItemData& x, const KandrelItemData& y) const {
    // An Owned item precedes an InProgress one whatever their ads; of two InProgress items, 1 ad
    // left precedes 3. The id settles ties, so items with different ids never compare equal.
    return std::tie(x.CurrentStatus, x.RemainingAdsProgress, x.Id) <
           std::tie(y.CurrentStatus, y.RemainingAdsProgress, y.Id);
}

std::optional<std::type_index> KandrelUserLevelData::ControllerType() const {
    return typeid(KandrelLevelDataController);
}

// Throws on 0 and below instead of correcting the level; there is no upper limit.
void KandrelUserLevelData::CheckStored() const {
    // Levels are counted from 1, and a lower one names no level to play.
    if (CurrentLevel < 1)
        throw std::runtime_error(fmt::format("The current level {} is below 1", CurrentLevel));
}

std::optional<std::type_index> KandrelInventoryData::ControllerType() const {
    return typeid(KandrelInventoryDataController);
}

std::optional<std::type_index> KandrelAdsData::ControllerType() const {
    return typeid(KandrelAdsController);
}

std::optional<std::type_index> KandrelUserSettingData::ControllerType() const {
    return typeid(KandrelSettingDataController);
}

std::optional<std::type_index> KandrelCommonData::ControllerType() const {
    return typeid(KandrelCommonController);
}

std::optional<std::type_index> KandrelGameSessionData::ControllerType() const {
    return typeid(KandrelGameSessionDataController);
}

std::optional<std::type_index> KandrelFTUEData::ControllerType() const {
    return typeid(KandrelFTUEDataController);
}

std::optional<std::type_index> KandrelDailyRewardData::ControllerType() const {
    return typeid(KandrelDailyRewardController);
}

std::optional<std::type_index> KandrelLeaderBoardData::ControllerType() const {
    return typeid(KandrelLeaderBoardDataController);
}

} // namespace Kandrel

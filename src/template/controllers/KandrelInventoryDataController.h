#pragma once

#include <list>

#include "engine/di/Hooks.h"
#include "engine/di/SignalBus.h"
#include "template/TemplateSignals.h"
#include "template/records/KandrelRecords.h"
#include "template/rewards/KandrelFlyingAnimationController.h"
#include "template/tables/KandrelBlueprints.h"

namespace Kandrel {

/// Whether the first item comes before the second.
using ItemOrder = std::function<bool(const KandrelItemData&, const KandrelItemData&)>;

/// Narrows a list of items; a member that is left alone lets every item through.
struct ItemQuery {
    std::optional<std::string> category;
    UnlockType unlockType = UnlockType::All;
    ItemOrder orderBy;
    std::vector<KandrelItemData::Status> statuses;
};

/// The player's currencies and items. An id without its table row fails with the table's error. Once the tables are
/// loaded, the currency and item records stay where they are, so callers may keep pointers to them.
class KandrelInventoryDataController final : public Owner, public IKandrelControllerData, public IInitializable {
public:
    static constexpr const char* DefaultSoftCurrencyID = "Coin";
    static constexpr const char* DefaultChestRoomKeyCurrencyID = "ChestRoomKey";
    static constexpr const char* DefaultLuckySpinFreeTurnCurrencyID = "LuckySpinFreeTurn";

    KandrelInventoryDataController(KandrelInventoryData& data, KandrelFlyingAnimationController& flyingAnimation,
                                   KandrelCurrencyBlueprint& currencies, KandrelShopBlueprint& shop,
                                   KandrelItemBlueprint& items, SignalBus& signalBus);

    void Initialize() override;

    /// Created on first ask, with the cap that the table has then.
    KandrelCurrencyData& GetCurrencyData(const std::string& id = DefaultSoftCurrencyID);
    int GetCurrencyValue(const std::string& id = DefaultSoftCurrencyID) { return GetCurrencyData(id).Value; }
    bool IsCurrencyFull(const std::string& id);
    /// Fires no signal. There is no lower bound.
    void SetCurrencyWithCap(int value, const std::string& id);
    void UpdateCurrency(int finalValue, const std::string& id = DefaultSoftCurrencyID);
    /// With a start rectangle and a counter on screen, the amount is credited when the first flying item lands;
    /// otherwise at once. It is credited whatever becomes of the flight.
    Task<> AddCurrency(int addingValue, std::string id = DefaultSoftCurrencyID,
                       Ref<RectTransform> startAnimationRect = {});

    static std::string GetTempCurrencyKey(const std::string& currency) { return "Temp_" + currency; }
    /// The real balance takes its shadow's value.
    void ApplyTempCurrency(const std::string& currency);
    /// The shadow takes the real balance.
    void ResetTempCurrency(const std::string& currency);

    bool HasItem(const std::string& id) const { return data.IDToItemData.contains(id); }
    /// Null when there is none.
    KandrelItemData* TryGetItemData(const std::string& id);
    /// The item needs both an item row and a shop row.
    KandrelItemData& GetItemData(const std::string& id,
                                 KandrelItemData::Status defaultStatusWhenCreateNew = KandrelItemData::Status::Locked);
    KandrelItemData& UpdateStatusItemData(const std::string& id, KandrelItemData::Status status);
    void SetOwnedItemData(KandrelItemData& itemData, bool isSelected = false);
    /// Stores a copy in place of the item with the same id.
    void AddItemData(const KandrelItemData& itemData);

    std::optional<std::string> GetCurrentItemSelected(const std::string& category) const;
    void UpdateCurrentSelectedItem(const std::string& category, const std::string& id);
    std::vector<KandrelItemData*> GetDefaultItemByCategory(const std::string& category);
    OrderedMap<std::string, std::vector<KandrelItemData*>> GetDefaultItemWithCategory();

    std::vector<KandrelItemData*> GetAllItems(const ItemQuery& query = {});
    /// Null when nothing matches.
    KandrelItemData* GetFirstItem(const ItemQuery& query = {});
    std::vector<KandrelItemData*> GetAllItemWithOrder(std::optional<std::string> category = {},
                                                      UnlockType unlockType = UnlockType::All, ItemOrder comparer = {});
    /// The unlocked items, by id.
    OrderedMap<std::string, KandrelItemData*> GetAllItemAvailable();

    /// Whether the player already owns an item of the reward.
    bool IsAlreadyContainedItem(const RewardMap& reward);
    /// Adds to a currency or makes an item owned; throws for any other key.
    void AddGenericReward(const std::string& rewardKey, int rewardValue, Ref<RectTransform> startPosCurrency = {});
    void AddGenericReward(const RewardMap& reward, Ref<RectTransform> startPosCurrency = {});
    /// Pays the reward once `flight` has ended, well or badly; or sooner, should the app be left before that.
    Task<> AddGenericRewardAfter(Task<> flight, RewardMap reward);

private:
    void Credit(int amount, const std::string& id);
    void PayRewardsInFlight();
    KandrelItemData& Attach(const KandrelItemRecord& itemRecord, const KandrelShopRecord* shopRecord,
                            KandrelItemData::Status statusWhenNew);
    void OnLoadBlueprintSuccess();

    KandrelInventoryData& data;
    KandrelFlyingAnimationController& flyingAnimation;
    const KandrelCurrencyBlueprint& currencies;
    const KandrelShopBlueprint& shop;
    const KandrelItemBlueprint& items;
    SignalBus& signalBus;
    std::list<RewardMap> rewardsInFlight;

    DESCRIBE(KandrelInventoryDataController, (IKandrelControllerData, IInitializable))
};

} // namespace Kandrel

/*
 * Keeps the player's currency balances and item records, and joins each item to its item and shop
 * rows. Once the tables are loaded, the item records are matched to them and each category gets a
 * selection. Balance changes from rewards run through Credit and UpdateCurrency to
 * SetCurrencyWithCap, which applies the cap, and then a signal goes out. A reward that waits for
 * an animation is held in rewardsInFlight, so that it can be paid early on pause or quit, and
 * still only once.
 */
#include "template/controllers/KandrelInventoryDataController.h"

#include "blueprints/loading/BlueprintSignals.h"
#include "foundation/application/ApplicationSignals.h"
#include "template/utilities/Saturate.h"
#include "template/widgets/KandrelCurrencyView.h"

namespace Kandrel {

using enum KandrelItemData::Status;

namespace {

// All three filters must pass. An item without an item row fails any category filter, and one
// without a shop row passes only when the unlock type is All.
bool Matches(const KandrelItemData& item, const ItemQuery& query) {
    if (query.category && !(item.ItemBlueprintRecord && item.ItemBlueprintRecord->Category == *query.category))
        return false;
    if (query.unlockType != UnlockType::All &&
        !(item.ShopBlueprintRecord && Overlaps(item.ShopBlueprintRecord->UnlockType, query.unlockType)))
        return false;
    return query.statuses.empty() || std::ranges::count(query.statuses, item.CurrentStatus) > 0;
}

} // namespace

KandrelInventoryDataController::KandrelInventoryDataController(KandrelInventoryData& data,
                                                               KandrelFlyingAnimationController& flyingAnimation,
                                                               KandrelCurrencyBlueprint& currencies,
                                                               KandrelShopBlueprint& shop, KandrelItemBlueprint& items,
                                                               SignalBus& signalBus)
    : data(data), flyingAnimation(flyingAnimation), currencies(currencies), shop(shop), items(items),
      signalBus(signalBus) {}

void KandrelInventoryDataController::Initialize() {
    signalBus.Subscribe<LoadBlueprintDataSucceedSignal>(*this, &KandrelInventoryDataController::OnLoadBlueprintSuccess);
    // Both come just before a save, and the app may not return from either.
    signalBus.Subscribe<ApplicationQuitSignal>(*this, &KandrelInventoryDataController::PayRewardsInFlight);
    signalBus.Subscribe<ApplicationPauseSignal>(*this, &KandrelInventoryDataController::PayRewardsInFlight);
}

KandrelCurrencyData& KandrelInventoryDataController::GetCurrencyData(const std::string& id) {
    // The table is read only for a missing record, so a currency that already has one is returned
    // without a lookup.
    if (!data.IDToCurrencyData.contains(id))
        data.IDToCurrencyData[id] = {.Id = id, .MaxValue = currencies.GetDataById(id).Max};
    return data.IDToCurrencyData.at(id);
}

bool KandrelInventoryDataController::IsCurrencyFull(const std::string& id) {
    // A balance above the table's cap also counts as full, hence >= and not ==.
    return GetCurrencyValue(id) >= currencies.GetDataById(id).Max;
}

// Only the part that fits under the cap counts as earned: with a balance of 90, a cap of 100 and a
// value of 120, 100 is stored and TotalEarned grows by 10. A lower value reduces the balance and
// leaves TotalEarned alone.
void KandrelInventoryDataController::SetCurrencyWithCap(int value, const std::string& id) {
    KandrelCurrencyData& currency = GetCurrencyData(id);
    const int before = std::exchange(currency.Value, std::min(currency.MaxValue, value));
    if (currency.Value > before)
        currency.TotalEarned = SaturatingAdd(currency.TotalEarned, SaturatingSubtract(currency.Value, before));
}

// Takes the new balance, not a change. The old one must be read before it is overwritten, and the
// signal follows the write so that a listener asking for the balance sees the new one.
void KandrelInventoryDataController::UpdateCurrency(int finalValue, const std::string& id) {
    const int before = GetCurrencyValue(id);
    SetCurrencyWithCap(finalValue, id);
    signalBus.Fire(UpdateCurrencySignal{id, SaturatingSubtract(finalValue, before), finalValue});
}

void KandrelInventoryDataController::Credit(int amount, const std::string& id) {
    // A plain int sum could overflow before the cap is applied, so the addition saturates.
    UpdateCurrency(SaturatingAdd(GetCurrencyValue(id), amount), id);
}

// The id is taken by value because the coroutine can be suspended after the caller's own string is
// gone.
Task<> KandrelInventoryDataController::AddCurrency(int addingValue, std::string id,
                                                   Ref<RectTransform> startAnimationRect) {
    if (startAnimationRect) {
        const std::string& flyingObject = currencies.GetDataById(id).FlyingObject;
        for (const auto& counter : flyingAnimation.FindViews<KandrelCurrencyView>()) {
            if (counter->CurrencyKey() != id)
                continue;
            // Only the first counter for this currency gets a flight, and the return after it
            // keeps the amount from being credited again below. The payment comes back here
            // through AddGenericReward without a rectangle, which leads straight to Credit.
            co_await AddGenericRewardAfter(
                flyingAnimation.PlayAnimation<KandrelCurrencyView>(startAnimationRect, 6, 10, 1,
                                                                   counter->TargetFlyingAnimation(), flyingObject),
                {{id, addingValue}});
            co_return;
        }
    }
    Credit(addingValue, id);
}

Task<> KandrelInventoryDataController::AddGenericRewardAfter(Task<> flight, RewardMap reward) {
    // The iterator is kept across the wait. That works because std::list iterators stay valid
    // while other rewards are added or erased.
    const auto owed = rewardsInFlight.insert(rewardsInFlight.end(), std::move(reward));
    co_await Settled(flight);
    // If PayRewardsInFlight was faster, the map is empty by now and nothing more is paid. The
    // entry is removed before paying, so a pause or quit handled during the payment cannot find it
    // again.
    const RewardMap unpaid = std::move(*owed);
    rewardsInFlight.erase(owed);
    AddGenericReward(unpaid);
}

// Empties each entry before paying it but leaves it in the list, because the waiting coroutine
// still holds its iterator and erases it later. With 50 coins in flight, a pause pays the 50 and
// the landing then pays an empty map.
void KandrelInventoryDataController::PayRewardsInFlight() {
    for (RewardMap& owed : rewardsInFlight)
        AddGenericReward(std::exchange(owed, {}));
}

void KandrelInventoryDataController::ApplyTempCurrency(const std::string& currency) {
    UpdateCurrency(GetCurrencyValue(GetTempCurrencyKey(currency)), currency);
}

// The shadow is an ordinary currency: for Coin its id is Temp_Coin, which needs its own currency
// row when its record is first created.
void KandrelInventoryDataController::ResetTempCurrency(const std::string& currency) {
    UpdateCurrency(GetCurrencyValue(currency), GetTempCurrencyKey(currency));
}

KandrelItemData* KandrelInventoryDataController::TryGetItemData(const std::string& id) {
    return HasItem(id) ? &data.IDToItemData.at(id) : nullptr;
}

// The default status applies only to a record created by this call; an existing one keeps its own.
KandrelItemData& KandrelInventoryDataController::GetItemData(const std::string& id,
                                                             KandrelItemData::Status defaultStatusWhenCreateNew) {
    const KandrelItemRecord& itemRecord = items.GetDataById(id);
    return Attach(itemRecord, &shop.GetDataById(id), defaultStatusWhenCreateNew);
}

KandrelItemData& KandrelInventoryDataController::Attach(const KandrelItemRecord& itemRecord,
                                                        const KandrelShopRecord* shopRecord,
                                                        KandrelItemData::Status statusWhenNew) {
    // try_emplace leaves an existing record as it is, so the player's status survives. The row
    // pointers are therefore set separately below, for old and new records alike.
    KandrelItemData& item =
        data.IDToItemData.try_emplace(itemRecord.Id, itemRecord.Id, shopRecord, &itemRecord, statusWhenNew)
            .first.value();
    item.ShopBlueprintRecord = shopRecord;
    item.ItemBlueprintRecord = &itemRecord;
    return item;
}

KandrelItemData& KandrelInventoryDataController::UpdateStatusItemData(const std::string& id,
                                                                      KandrelItemData::Status status) {
    // An existing record needs no table lookup. Both branches yield a reference, so the status is
    // written to the stored record and not to a copy.
    KandrelItemData& item = HasItem(id) ? data.IDToItemData.at(id) : GetItemData(id, status);
    item.CurrentStatus = status;
    return item;
}

// Changes the caller's object as well as the stored one. The item row is needed only for
// selecting, where it supplies the category.
void KandrelInventoryDataController::SetOwnedItemData(KandrelItemData& itemData, bool isSelected) {
    itemData.CurrentStatus = Owned;
    AddItemData(itemData);
    if (isSelected)
        UpdateCurrentSelectedItem(items.GetDataById(itemData.Id).Category, itemData.Id);
}

void KandrelInventoryDataController::AddItemData(const KandrelItemData& itemData) {
    data.IDToItemData[itemData.Id] = itemData;
}

std::optional<std::string> KandrelInventoryDataController::GetCurrentItemSelected(const std::string& category) const {
    const auto chosen = data.CategoryToChosenItem.find(category);
    return chosen == data.CategoryToChosenItem.end() ? std::nullopt : std::optional(chosen->second);
}

void KandrelInventoryDataController::UpdateCurrentSelectedItem(const std::string& category, const std::string& id) {
    data.CategoryToChosenItem[category] = id;
}

std::vector<KandrelItemData*> KandrelInventoryDataController::GetDefaultItemByCategory(const std::string& category) {
    // A category with no items yields an empty list.
    return GetDefaultItemWithCategory()[category];
}

OrderedMap<std::string, std::vector<KandrelItemData*>> KandrelInventoryDataController::GetDefaultItemWithCategory() {
    OrderedMap<std::string, std::vector<KandrelItemData*>> byCategory;
    for (KandrelItemData* item : GetAllItems()) {
        if (!item->ItemBlueprintRecord)
            continue;
        // The entry is made before the default check, so a category without a default item still
        // appears, with an empty list.
        auto& defaults = byCategory[item->ItemBlueprintRecord->Category];
        if (item->ItemBlueprintRecord->IsDefaultItem)
            defaults.push_back(item);
    }
    return byCategory;
}

std::vector<KandrelItemData*> KandrelInventoryDataController::GetAllItems(const ItemQuery& query) {
    std::vector<KandrelItemData*> found;
    for (auto entry = data.IDToItemData.begin(); entry != data.IDToItemData.end(); ++entry) {
        if (Matches(entry.value(), query))
            found.push_back(&entry.value());
    }
    // The sort is stable, so items that compare equal keep their stored order; without an order
    // the whole list does.
    if (query.orderBy)
        std::ranges::stable_sort(found, [&](const auto* x, const auto* y) { return query.orderBy(*x, *y); });
    return found;
}

KandrelItemData* KandrelInventoryDataController::GetFirstItem(const ItemQuery& query) {
    const auto found = GetAllItems(query);
    return found.empty() ? nullptr : found.front();
}

std::vector<KandrelItemData*> KandrelInventoryDataController::GetAllItemWithOrder(std::optional<std::string> category,
                                                                                  UnlockType unlockType,
                                                                                  ItemOrder comparer) {
    return GetAllItems({.category = std::move(category),
                        .unlockType = unlockType,
                        .orderBy = comparer ? std::move(comparer) : KandrelItemData::DefaultComparer()});
}

OrderedMap<std::string, KandrelItemData*> KandrelInventoryDataController::GetAllItemAvailable() {
    OrderedMap<std::string, KandrelItemData*> available;
    for (KandrelItemData* item : GetAllItems({.statuses = {Unlocked}}))
        available[item->Id] = item;
    return available;
}

// Currency keys normally match no item record and so do not count. An item that is merely unlocked
// does not count either.
bool KandrelInventoryDataController::IsAlreadyContainedItem(const RewardMap& reward) {
    return std::ranges::any_of(reward, [this](const auto& entry) {
        const KandrelItemData* item = TryGetItemData(entry.first);
        return item && items.contains(entry.first) && item->CurrentStatus == Owned;
    });
}

// Currencies are tried first, so an id found in both tables is paid as currency. For an item the
// value is ignored. The currency task is not awaited, so with a start rectangle this can return
// before the amount is credited.
void KandrelInventoryDataController::AddGenericReward(const std::string& rewardKey, int rewardValue,
                                                      Ref<RectTransform> startPosCurrency) {
    if (currencies.contains(rewardKey))
        AddCurrency(rewardValue, rewardKey, std::move(startPosCurrency));
    else if (items.contains(rewardKey))
        UpdateStatusItemData(rewardKey, Owned);
    else
        throw std::invalid_argument("Need to implemented!!!");
}

void KandrelInventoryDataController::AddGenericReward(const RewardMap& reward, Ref<RectTransform> startPosCurrency) {
    for (const auto& [key, value] : reward)
        AddGenericReward(key, value, startPosCurrency);
}

// The order matters: items that left the table go first, then every row gets its record, and only
// then can the defaults be collected through the attached rows.
void KandrelInventoryDataController::OnLoadBlueprintSuccess() {
    for (auto entry = data.IDToItemData.begin(); entry != data.IDToItemData.end();)
        entry = items.contains(entry->first) ? std::next(entry) : data.IDToItemData.erase(entry);

    for (const auto& [id, row] : items) {
        const KandrelShopRecord* offer = shop.contains(id) ? &shop.GetDataById(id) : nullptr;
        // These statuses are for new records only: a default item starts Owned even if the shop
        // offers it, another offered item Unlocked, and the rest Locked.
        Attach(row, offer, row.IsDefaultItem ? Owned : offer ? Unlocked : Locked);
    }

    for (const auto& [category, defaults] : GetDefaultItemWithCategory()) {
        const auto chosen = GetCurrentItemSelected(category);
        // A selection is replaced only if it is missing or its item has left the table, since the
        // erasing above does not touch selections. A category without defaults is left as it is.
        if (!(chosen && items.contains(*chosen)) && !defaults.empty())
            UpdateCurrentSelectedItem(category, defaults.front()->Id);
    }
}

} // namespace Kandrel

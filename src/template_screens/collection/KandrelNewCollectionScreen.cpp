/*
 * Runs the collection screen, where the player browses items by category and can select, use, buy
 * or draw them. BindData builds the item models, then the category buttons, then opens the first
 * category; the order matters, as each step reads what the one before it stored. Cells call back
 * through the actions in their models. The handlers change the indices in the models or the item
 * records in the inventory and then call RefreshCells. Coin, ad and random purchases meet in
 * BuyItemCompleted, which grants the item and selects it.
 */
#include "template_screens/collection/KandrelNewCollectionScreen.h"

#include "template/utilities/KandrelExtension.h"
#include "template_screens/home/HomeScreens.h"

namespace Kandrel {

using namespace CollectionNew;
using enum KandrelItemData::Status;
using Self = KandrelNewCollectionScreenPresenter;

namespace {

constexpr float rouletteSeconds = 3;
constexpr float rouletteOfOneSeconds = 0.3f;
constexpr float rouletteCycleSeconds = 0.1f;

/// Keeps all input from the interface for as long as it lives.
class InputPause {
public:
    InputPause() { Switch(false); }
    ~InputPause() { Switch(true); }
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;

private:
    void Switch(bool on) const {
        if (eventSystem)
            eventSystem->SetEnabled(on);
    }

    // Fetched before the constructor's body runs, so the destructor switches on the same system
    // that was switched off, even if another has become current.
    Ref<EventSystem> eventSystem = EventSystem::Current();
};

// Each model carries its own copy of the index, so a highlight is written to the whole list; -1
// matches no item.
void Highlight(const std::vector<ItemCollectionItemModel::Handle>& models, int itemIndex) {
    for (const auto& model : models)
        model->IndexItemSelected = itemIndex;
}

void MarkAsUsed(const std::vector<ItemCollectionItemModel::Handle>& models, int itemIndex) {
    for (const auto& model : models)
        model->IndexItemUsed = model->IndexItemSelected = itemIndex;
}

} // namespace

void KandrelNewCollectionScreenPresenter::OnViewReady() {
    KandrelBaseScreenPresenter::OnViewReady();
    View->btnHome->OnClick.Subscribe(*this, &Self::OnClickHomeButton);
    View->btnUnlockRandom->OnClick.Subscribe(*this, &Self::OnClickUnlockRandomButton);
    View->btnAddMoreCoin->OnClick.Subscribe(*this, &Self::OnClickAddMoreCoinButton);
}

Task<> KandrelNewCollectionScreenPresenter::BindData() {
    PrePareModel();
    co_await BindDataCollectionForAdapter();
    // Throws when the category table is empty. The selection is started here but not awaited.
    OnButtonCategorySelected(topButtonItemModels.at(0));
}

void KandrelNewCollectionScreenPresenter::PrePareModel() {
    itemCollectionItemModels.clear();
    for (const auto& [id, row] : items) {
        KandrelItemData& item = inventory.GetItemData(id, Unlocked);
        if (!levels.IsFeatureUnlocked(item.ShopBlueprintRecord->UnlockType))
            continue;
        // The models keep the address of the inventory's record and of this presenter, so both
        // must outlive any use of them.
        itemCollectionItemModels.push_back(std::make_shared<ItemCollectionItemModel>(
            ItemCollectionItemModel{.ItemData = &item,
                                    .OnSelectItem = std::bind_front(&Self::OnSelectItem, this),
                                    .OnBuyItem = std::bind_front(&Self::OnBuyItem, this),
                                    .OnUseItem = std::bind_front(&Self::OnUseItem, this)}));
    }
}

Task<> KandrelNewCollectionScreenPresenter::BindDataCollectionForAdapter() {
    // Gathered apart, so that two openings that overlap do not fill the same list.
    std::vector<Category> buttons;
    for (const auto& [id, row] : categories) {
        std::shared_ptr<Sprite> icon = co_await gameAssets.LoadAssetAsync<Sprite>(row.Icon);
        // The size before the append is the button's index, so the buttons are numbered in table
        // order, which SelectedCategoryId relies on.
        buttons.push_back(std::make_shared<TopButtonItemModel>(
            TopButtonItemModel{.Index = static_cast<int>(buttons.size()),
                               .Title = row.Title,
                               .Icon = std::move(icon),
                               .OnSelected = std::bind_front(&Self::OnButtonCategorySelected, this)}));
    }
    currentSelectedCategoryIndex = 0;
    topButtonItemModels = std::move(buttons);
    for (const auto& [id, row] : categories)
        NumberItemsOf(id);
    co_await View->topButtonBarAdapter->InitItemAdapter(topButtonItemModels, container);
}

void KandrelNewCollectionScreenPresenter::NumberItemsOf(const std::string& categoryId) {
    const std::vector<Item> models = ItemsOf(categoryId);
    const std::optional<std::string> chosen = inventory.GetCurrentItemSelected(categoryId);
    // Stays 0, the first item, when no choice is stored or the chosen item has no model; a choice
    // found third gives 2.
    int used = 0;
    for (int index = 0; const Item& model : models) {
        model->ItemIndex = index++;
        if (model->ItemData->Id == chosen)
            used = model->ItemIndex;
    }
    MarkAsUsed(models, used);
}

// The handle is taken by value, since the coroutine may outlast the caller's copy.
Task<> KandrelNewCollectionScreenPresenter::OnButtonCategorySelected(Category category) {
    currentSelectedCategoryIndex = category->Index;
    // Written to all buttons before the bar is updated further down, or the previous one would
    // keep its selected face.
    for (const Category& button : topButtonItemModels)
        button->SelectedIndex = category->Index;
    co_await View->itemCollectionGridAdapter->InitItemAdapter(ItemsOf(SelectedCategoryId()), container);
    View->topButtonBarAdapter->ForceUpdateFullVisibleItems();
    View->btnUnlockRandom->Object().SetActive(!RandomUnlockCandidates().empty());
}

void KandrelNewCollectionScreenPresenter::OnSelectItem(const Item& model) {
    // Moves the highlight within the item's own category and leaves the index of the item in use
    // alone.
    Highlight(ItemsOf(model->ItemBlueprintRecord().Category), model->ItemIndex);
    OnSelectedItem(*model->ItemData);
    RefreshCells();
}

void KandrelNewCollectionScreenPresenter::OnUseItem(const Item& model) {
    // The inventory is asked again, so an item that it does not know or does not count as Owned is
    // never stored as the choice.
    const KandrelItemData* item = inventory.TryGetItemData(model->ItemData->Id);
    if (!item || item->CurrentStatus != Owned)
        return;
    const std::string& categoryId = model->ItemBlueprintRecord().Category;
    MarkAsUsed(ItemsOf(categoryId), model->ItemIndex);
    inventory.UpdateCurrentSelectedItem(categoryId, item->Id);
    OnUsedItem(*item);
    RefreshCells();
}

void KandrelNewCollectionScreenPresenter::OnBuyItem(const Item& model) {
    switch (model->ShopBlueprintRecord().UnlockType) {
    case UnlockType::SoftCurrency:
        return BuyWithSoftCurrency(model, {});
    case UnlockType::Ads:
        return BuyWithAds(model);
    case UnlockType::DailyReward:
        return BuyWithDailyReward(model);
    case UnlockType::LuckySpin:
        return BuyWithLuckySpin(model);
    case UnlockType::None:
    case UnlockType::Progression:
    case UnlockType::Gift:
    case UnlockType::All:
        return;
    // Reached by a value that combines routes, as it equals none of the single cases.
    default:
        throw std::out_of_range("The unlock type of " + model->ItemData->Id + " names several routes");
    }
}

void KandrelNewCollectionScreenPresenter::BuyWithSoftCurrency(const Item& model, const std::function<void()>& onFail) {
    const KandrelShopRecord& offer = model->ShopBlueprintRecord();
    if (const int balance = inventory.GetCurrencyValue(offer.CurrencyID); balance < offer.Price) {
        logger->Log(fmt::format("Not Enough {0}\nCurrent: {1}, Needed: {2}", offer.CurrencyID, balance, offer.Price));
        if (onFail)
            onFail();
        return;
    }
    inventory.AddCurrency(-offer.Price, offer.CurrencyID);
    BuyItemCompleted(model);
}

void KandrelNewCollectionScreenPresenter::BuyWithAds(const Item& model) {
    adService.ShowRewardedAd(*this, placement, [this, model] { BuyItemCompleted(model); });
}

void KandrelNewCollectionScreenPresenter::BuyItemCompleted(const Item& model) {
    // Counts down one step per call: from 3, two calls leave 2 and 1 and stop, and the third
    // reaches 0 and grants the item. A start of 1 or less grants at once.
    if (--model->ItemData->RemainingAdsProgress > 0)
        return;
    // Ownership comes first, because OnSelectItem refreshes the cells, which pick their buttons by
    // status.
    inventory.SetOwnedItemData(*model->ItemData, true);
    OnSelectItem(model);
}

void KandrelNewCollectionScreenPresenter::OnClickAddMoreCoinButton() {
    adService.ShowRewardedAd(*this, placement, [this] { AddCoins(); });
}

Task<> KandrelNewCollectionScreenPresenter::AddCoins() {
    co_await inventory.AddCurrency(CoinAddAmount(), KandrelInventoryDataController::DefaultSoftCurrencyID,
                                   RectTransform::Of(View->btnAddMoreCoin->Object()));
    // Waits for the addition, as the coin locks depend on the new balance.
    RefreshCells();
}

void KandrelNewCollectionScreenPresenter::OnClickUnlockRandomButton() {
    // No ad is shown for nothing.
    if (!RandomUnlockCandidates().empty())
        adService.ShowRewardedAd(*this, placement, [this] { UnlockRandomItem(); });
}

Task<> KandrelNewCollectionScreenPresenter::UnlockRandomItem() {
    // Gathered anew, as a purchase or a change of category may have altered the list since the ad
    // was asked for.
    const std::vector<Item> candidates = RandomUnlockCandidates();
    if (candidates.empty())
        co_return;
    // Lives in the coroutine's frame, so input stays off across the await below and returns on
    // every way out, exceptions included.
    const InputPause pause;
    // Clears the highlight everywhere. onCycle then writes to the candidates alone, so the owned
    // items keep -1 and only the drawn cell matches.
    Highlight(itemCollectionItemModels, -1);
    const auto onCycle = [this, candidates](const Item& drawn) {
        Highlight(candidates, drawn->ItemIndex);
        RefreshCells();
    };
    const auto onPicked = [this, onCycle](const Item& prize) {
        onCycle(prize);
        OnRandomItemComplete(prize);
        BuyItemCompleted(prize);
    };
    // A lone candidate leaves nothing to draw between, so it gets 0.3 s instead of 3.
    co_await KandrelExtension::GachaItemWithTimer(*this, candidates, onPicked, onCycle,
                                                  candidates.size() == 1 ? rouletteOfOneSeconds : rouletteSeconds,
                                                  rouletteCycleSeconds);
}

void KandrelNewCollectionScreenPresenter::OnClickHomeButton() {
    screenManager.OpenScreen<KandrelHomeTapToPlayScreenPresenter>();
}

const std::string& KandrelNewCollectionScreenPresenter::SelectedCategoryId() const {
    // The index counts in the table's own order and must lie below its size, so the table may not
    // be empty here.
    return std::next(categories.begin(), currentSelectedCategoryIndex)->first;
}

auto KandrelNewCollectionScreenPresenter::ItemsOf(const std::string& categoryId) const -> std::vector<Item> {
    std::vector<Item> found;
    std::ranges::copy_if(itemCollectionItemModels, std::back_inserter(found),
                         [&](const Item& model) { return model->ItemBlueprintRecord().Category == categoryId; });
    return found;
}

auto KandrelNewCollectionScreenPresenter::RandomUnlockCandidates() const -> std::vector<Item> {
    std::vector<Item> candidates = ItemsOf(SelectedCategoryId());
    std::erase_if(candidates, [this](const Item& model) { return inventory.HasItem(model->ItemData->Id); });
    return candidates;
}

} // namespace Kandrel

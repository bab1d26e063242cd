/*
 * Runs the collection screen with its two tabs. BindData builds one model for each shop row of the
 * item category and opens the character tab; the item list reaches its adapter when the item tab
 * is chosen. Each model carries callbacks into this presenter, so a press in a cell comes back
 * here, where the inventory is updated and the visible cells are redrawn.
 */
#include "template_screens/older_collection/KandrelCollectionScreen.h"

#include "template_screens/home/HomeScreens.h"

namespace Kandrel {

using Self = KandrelCollectionScreenPresenter;

void KandrelCollectionScreenPresenter::OnViewReady() {
    KandrelBaseScreenPresenter::OnViewReady();
    View->HomeButton->OnClick.Subscribe(*this, &Self::OnClickHome);
    View->WatchAdsButton->OnClick.Subscribe(*this, &Self::OnClickWatchAds);
    View->CharactersButton->Button().OnClick.Subscribe(*this, &Self::OnClickCharacters);
    View->ItemsButton->Button().OnClick.Subscribe(*this, &Self::OnClickItem);
}

Task<> KandrelCollectionScreenPresenter::BindData() {
    // Comes before the tab is selected, since SelectTabCategory hands this list to the adapter.
    itemLists = GetItemDataList();
    SelectTabCategory(CatCharacter);
    return {};
}

auto KandrelCollectionScreenPresenter::GetItemDataList() -> std::vector<Item> {
    std::vector<Item> models;
    for (int next = 0; const auto& [id, offer] : shop) {
        // Counted before the filter, so Index is the place in the whole shop table: if the first
        // row is of another category, the first model gets 1, not 0.
        const int index = next++;
        if (items.GetDataById(id).Category != CatItem)
            continue;
        auto& model = *models.emplace_back(std::make_shared<Collection::ItemCollectionItemModel>());
        model.Index = index;
        // A pointer to the stored record, not a copy, so a cell reads the present status and price
        // each time it is bound.
        model.KandrelItemInventoryData = &inventory.GetItemData(id);
        model.Category = CatItem;
        // The callbacks hold a bare `this`, so a model must not call them once the presenter is
        // gone. An override of OnNotEnoughMoney is still reached, because a bound member pointer
        // dispatches virtually.
        model.OnNotEnoughMoney = std::bind_front(&Self::OnNotEnoughMoney, this);
        model.OnSelected = std::bind_front(&Self::OnSelectedItem, this);
        model.OnBuy = std::bind_front(&Self::OnBuyItem, this);
    }
    return models;
}

void KandrelCollectionScreenPresenter::SelectTabCategory(std::string_view tab) {
    const bool showsItems = tab == CatItem;
    // Shown first: a list is filled only once it has had a frame.
    View->ItemCollectionAdapter->Object().SetActive(showsItems);
    if (showsItems)
        View->ItemCollectionAdapter->InitItemAdapter(itemLists, container);
    ConfigBtnStatus(!showsItems, showsItems);
}

void KandrelCollectionScreenPresenter::ConfigBtnStatus(bool isCharacterActive, bool isItemActive) {
    View->CharactersButton->SetOnOff(isCharacterActive);
    View->ItemsButton->SetOnOff(isItemActive);
}

void KandrelCollectionScreenPresenter::OnClickHome() {
    screenManager.OpenScreen<KandrelHomeSimpleScreenPresenter>();
}

void KandrelCollectionScreenPresenter::OnBuyItem(const Item& model) {
    // The status is written first, so that the redraw below binds the cells to the new one.
    inventory.UpdateStatusItemData(model->KandrelItemInventoryData->Id, KandrelItemData::Status::Owned);
    View->ItemCollectionAdapter->ForceUpdateFullVisibleItems();
}

void KandrelCollectionScreenPresenter::OnSelectedItem(const Item&) {
    View->ItemCollectionAdapter->ForceUpdateFullVisibleItems();
}

} // namespace Kandrel

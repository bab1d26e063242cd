/*
 * Shows one shop item in its cell and passes its two buttons on to the model's callbacks. Status,
 * price and picture address are read through the model's pointer to the stored record, so a new
 * binding picks up later changes.
 */
#include "template_screens/older_collection/OlderCollectionCells.h"

#include "template_screens/common/ViewWiring.h"

namespace Kandrel::Collection {

using enum KandrelItemData::Status;

void ItemCollectionItemPresenter::BindData(const ItemCollectionItemModel::Handle& model) {
    const KandrelItemData& item = *model->KandrelItemInventoryData;
    Init(item.CurrentStatus);
    // The mark depends on the chosen id of the category, not on the status set by Init.
    View->ChoosedObj->SetActive(inventory.GetCurrentItemSelected(CategoryType()) == item.Id);
    ShowPicture(bindScope, View->ItemImage, gameAssets.LoadAssetAsync<Sprite>(item.ItemBlueprintRecord->ImageAddress));
    View->PriceText->text = std::to_string(item.ShopBlueprintRecord->Price);
    View->SelectButton->OnClick.Subscribe(bindScope, CallHandler(model, &ItemCollectionItemModel::OnSelected));
    View->BuyItemButton->OnClick.Subscribe(bindScope, CallHandler(model, &ItemCollectionItemModel::OnBuy));
}

void ItemCollectionItemPresenter::Init(KandrelItemData::Status status) {
    const bool isLocked = status == Locked || status == InProgress;
    View->OwnedObj->SetActive(status == Owned);
    View->UnlockedObj->SetActive(status == Unlocked);
    View->LockedObj->SetActive(isLocked);
    // Thrown after the switches above, so an unknown status leaves all three objects hidden and
    // ends BindData before any button is wired.
    if (status != Owned && status != Unlocked && !isLocked)
        throw std::out_of_range("status");
}

} // namespace Kandrel::Collection

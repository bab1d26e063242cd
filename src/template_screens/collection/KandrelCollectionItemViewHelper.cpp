/*
 * Turns an item model into what its cell shows and does. BindDataItem starts the picture load,
 * writes the price and calls SetViewItem, which fills the click slots and then has
 * SetButtonStatusAndBorderStatus switch buttons and borders. The inventory is asked only for the
 * balance; status and indices come from the model.
 */
#include "template_screens/collection/KandrelCollectionItemViewHelper.h"

#include "template_screens/common/ViewWiring.h"

namespace Kandrel::CollectionNew {

using enum KandrelItemData::Status;

void KandrelCollectionItemViewHelper::BindDataItem(const Owner& binding, const ItemCollectionItemModel::Handle& model,
                                                   ItemCollectionItemView& view) {
    // The rest does not wait for the picture, or a recycled cell would go on selling its last item meanwhile.
    ShowPicture(binding, view.imgIcon, gameAssets.LoadAssetAsync<Sprite>(model->ItemBlueprintRecord().ImageAddress));
    view.txtPrice->text = std::to_string(model->ShopBlueprintRecord().Price);
    SetViewItem(model, view);
}

void KandrelCollectionItemViewHelper::SetViewItem(const ItemCollectionItemModel::Handle& model,
                                                  ItemCollectionItemView& view) {
    // All four ways to buy share one action, since at most one of their buttons is shown and the
    // screen's handler branches on the item's route again.
    view.OnBuyAds = view.OnBuyCoin = view.OnBuyDailyReward = view.OnBuyLuckySpin =
        CallHandler(model, &ItemCollectionItemModel::OnBuyItem);
    view.OnSelect = CallHandler(model, &ItemCollectionItemModel::OnSelectItem);
    view.OnUse = CallHandler(model, &ItemCollectionItemModel::OnUseItem);
    SetButtonStatusAndBorderStatus(*model, view);
}

void KandrelCollectionItemViewHelper::SetButtonStatusAndBorderStatus(const ItemCollectionItemModel& model,
                                                                     ItemCollectionItemView& view) {
    const KandrelItemData::Status status = model.ItemData->CurrentStatus;
    const auto isOfferedFor = [&](UnlockType route) {
        // Compares for equality, so a row that combines several routes gets no buy button.
        return status == Unlocked && model.ShopBlueprintRecord().UnlockType == route;
    };
    const bool isUsed = model.ItemIndex == model.IndexItemUsed;
    const bool isSelected = model.ItemIndex == model.IndexItemSelected;

    view.btnBuyCoin->Object().SetActive(isOfferedFor(UnlockType::SoftCurrency));
    view.btnBuyAds->Object().SetActive(isOfferedFor(UnlockType::Ads));
    view.btnDailyReward->Object().SetActive(isOfferedFor(UnlockType::DailyReward));
    view.btnLuckySpin->Object().SetActive(isOfferedFor(UnlockType::LuckySpin));
    view.btnUse->Object().SetActive(status == Owned && !isUsed);
    view.btnSelect->Object().SetActive(status != Locked);
    view.objUsed->SetActive(isUsed);
    // With item 2 in use and item 4 highlighted, cell 2 shows objUsed and objNormal, cell 4
    // objChoose alone. Highlighting item 2 leaves cell 2 with objUsed alone.
    view.objChoose->SetActive(isSelected && !isUsed);
    view.objNormal->SetActive(!isSelected);
    view.imgLockBuyCoin->Object().SetActive(!IsItemBuyCoinAble(model));
}

bool KandrelCollectionItemViewHelper::IsItemBuyCoinAble(const ItemCollectionItemModel& model) {
    const KandrelShopRecord& offer = model.ShopBlueprintRecord();
    // An offer without a currency never shows the lock; a balance equal to the price is enough.
    return offer.CurrencyID.empty() || inventory.GetCurrencyValue(offer.CurrencyID) >= offer.Price;
}

} // namespace Kandrel::CollectionNew

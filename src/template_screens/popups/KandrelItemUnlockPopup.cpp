/*
 * Hands over an item once a rewarded ad has been watched. BindData shows the picture, OnClickGet
 * starts the ad, and the ad's callback marks the item as owned and closes the popup.
 */
#include "template_screens/popups/KandrelItemUnlockPopup.h"

#include "template_screens/common/ViewWiring.h"
#include "template_screens/home/HomeScreens.h"

namespace Kandrel {

using Self = KandrelItemUnlockPopupPresenter;

void KandrelItemUnlockPopupPresenter::OnViewReady() {
    KandrelBasePopupPresenter::OnViewReady();
    View->btnGet->adServices = adService;
    View->btnHome->OnClick.Subscribe(*this, &Self::OnClickHome);
    View->btnGet->OnClick.Subscribe(*this, &Self::OnClickGet);
    View->btnSkip->OnClick.Subscribe(*this, &Self::OnClickSkip);
}

Task<> KandrelItemUnlockPopupPresenter::BindData(KandrelItemUnlockPopupModel model) {
    View->btnGet->BindData(AdPlacement());
    const KandrelItemRecord& item = items.GetDataById(model.ItemId);
    ShowPicture(whileOpen, View->imgItem, gameAssets.LoadAssetAsync<Sprite>(item.ImageAddress));
    return {};
}

void KandrelItemUnlockPopupPresenter::Dispose() {
    KandrelBasePopupPresenter::Dispose();
    // The popup may be disposed of without a view; the ad button is reached through it and needs a
    // Dispose of its own.
    if (View)
        View->btnGet->Dispose();
}

void KandrelItemUnlockPopupPresenter::OnClickGet() {
    // The default placement stands for any. Without a model there is no item to hand over.
    if (!Model || !adService.IsRewardedAdReady(""))
        return;
    // The id is copied into the callback, so the reward goes to the item offered at the press,
    // whatever Model holds by the time the ad ends.
    adService.ShowRewardedAd(*this, AdPlacement(), [this, itemId = Model->ItemId] {
        inventory.UpdateStatusItemData(itemId, KandrelItemData::Status::Owned);
        CloseView();
    });
}

void KandrelItemUnlockPopupPresenter::OnClickHome() {
    screenManager.OpenScreen<KandrelHomeSimpleScreenPresenter>();
}

} // namespace Kandrel

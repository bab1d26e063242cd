/*
 * Fills the popup from the model it is opened with, and asks for a rewarded ad when the player
 * claims. `OnClaimSuccess` is only the callback handed to the ad service.
 */
#include "template_screens/popups/KandrelSuggestPopup.h"

#include "template_screens/common/ViewWiring.h"

namespace Kandrel {

void KandrelSuggestPopupPresenter::OnViewReady() {
    KandrelBasePopupPresenter::OnViewReady();
    View->buttonClaim->OnClick.Subscribe(*this, [this] { OnClaimButtonClicked(); });
    View->buttonClose->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked(); });
}

Task<> KandrelSuggestPopupPresenter::BindData(KandrelSuggestPopupModel model) {
    // Kept first: `model` is moved from here on, so the lines below read the member.
    PopupModel = std::move(model);
    View->ItemName(PopupModel.ItemName);
    ShowPicture(whileOpen, View->imageItemIcon, gameAssets.LoadAssetAsync<Sprite>(PopupModel.ItemIcon));
    return {};
}

void KandrelSuggestPopupPresenter::OnClaimButtonClicked() {
    adService.ShowRewardedAd(*this, placement, [this] { OnClaimSuccess(); });
}

} // namespace Kandrel

/*
 * Declares a popup that offers one item, with its model, its view and its presenter. The model
 * passed to `BindData` is stored in the presenter and shown through the view, and stays readable
 * while the ad is requested. The button handlers are virtual, so a game changes what closing or
 * claiming does by deriving from the presenter.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "foundation/assets/IGameAssets.h"
#include "template/ads/KandrelAdServiceWrapper.h"
#include "template/screens/KandrelBasePresenters.h"

namespace Kandrel {

struct KandrelSuggestPopupModel {
    // Not shown by the popup; an override of `OnClaimSuccess` can read it from `PopupModel`.
    std::string ItemID;
    /// The address of its sprite.
    std::string ItemIcon;
    std::string ItemName;
};

struct KandrelSuggestPopupView : BaseView {
    const std::string& ItemName() const { return textItemName->text; }
    // Can be const because it changes the label that the reference points to, not the view.
    void ItemName(std::string name) const { textItemName->text = std::move(name); }
    const std::shared_ptr<Sprite>& ItemIcon() const { return imageItemIcon->sprite; }
    void ItemIcon(std::shared_ptr<Sprite> icon) const { imageItemIcon->sprite = std::move(icon); }
    const Ref<Button>& ButtonClaim() const { return buttonClaim; }
    const Ref<Button>& ButtonClose() const { return buttonClose; }

    Ref<UILabel> textItemName;
    Ref<Image> imageItemIcon;
    Ref<Button> buttonClaim;
    Ref<Button> buttonClose;

    DESCRIBE(KandrelSuggestPopupView, (BaseView), textItemName, imageItemIcon, buttonClaim, buttonClose)
};

/// Suggests an item for a rewarded ad. What the player gets for it is the game's to say, in `OnClaimSuccess`.
class KandrelSuggestPopupPresenter
    : public KandrelBasePopupPresenter<KandrelSuggestPopupView, KandrelSuggestPopupModel> {
public:
    static constexpr const char* placement = "Suggest";

    KandrelSuggestPopupPresenter(SignalBus& signalBus, ILogService& logService, IGameAssets& gameAssets,
                                 KandrelAdServiceWrapper& adService)
        : KandrelBasePopupPresenter(signalBus, logService), gameAssets(gameAssets), adService(adService) {}

    using KandrelBasePopupPresenter::BindData;
    // Declaring this overload would hide the base's others, hence the using-declaration above.
    Task<> BindData(KandrelSuggestPopupModel model) override;

protected:
    void OnViewReady() override;

    virtual void OnCloseButtonClicked() { CloseView(); }
    virtual void OnClaimButtonClicked();
    // Does nothing by itself. An override decides whether to call `CloseView`.
    virtual void OnClaimSuccess() {}

    IGameAssets& gameAssets;
    KandrelAdServiceWrapper& adService;
    KandrelSuggestPopupModel PopupModel;

    DESCRIBE(KandrelSuggestPopupPresenter, (KandrelBasePopupPresenter))
    ATTRIBUTES(KandrelSuggestPopupPresenter, PopupInfoAttribute("KandrelSuggestPopupView"))
};

} // namespace Kandrel

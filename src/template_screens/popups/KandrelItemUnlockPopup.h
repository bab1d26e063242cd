/*
 * Declares the popup that offers one item for an ad: a model with the item's id, a view, and a
 * presenter. The id is looked up in the item table for the picture and used again in the inventory
 * for the reward. Home, Get and Skip each have a virtual handler, so a derived popup can replace
 * one without touching the others.
 */
#pragma once

#include "engine/ui/Image.h"
#include "screenflow/manager/IScreenManager.h"
#include "template/ads/KandrelAdsButton.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/tables/KandrelBlueprints.h"
#include "template/widgets/KandrelCurrencyView.h"

namespace Kandrel {

struct KandrelItemUnlockPopupModel {
    // Explicit, so a bare string does not turn into a model unnoticed.
    explicit KandrelItemUnlockPopupModel(std::string itemId) : ItemId(std::move(itemId)) {}

    /// Of a row of the item table.
    std::string ItemId;
};

struct KandrelItemUnlockPopupView : BaseView {
    // The accessors return const references: callers can use the widgets but cannot put another
    // Ref in their place.
    const Ref<KandrelCurrencyView>& CurrencyView() const { return currencyView; }
    const Ref<Image>& ImgItem() const { return imgItem; }
    const Ref<Button>& BtnHome() const { return btnHome; }
    const Ref<KandrelAdsButton>& BtnGet() const { return btnGet; }
    const Ref<Button>& BtnSkip() const { return btnSkip; }

    Ref<KandrelCurrencyView> currencyView;
    Ref<Image> imgItem;
    Ref<Button> btnHome;
    Ref<Button> btnSkip;
    Ref<KandrelAdsButton> btnGet;

    DESCRIBE(KandrelItemUnlockPopupView, (BaseView), currencyView, imgItem, btnHome, btnSkip, btnGet)
};

/// Offers an item for a rewarded ad.
class KandrelItemUnlockPopupPresenter
    : public KandrelBasePopupPresenter<KandrelItemUnlockPopupView, KandrelItemUnlockPopupModel> {
public:
    KandrelItemUnlockPopupPresenter(SignalBus& signalBus, ILogService& logService, IScreenManager& screenManager,
                                    IGameAssets& gameAssets, KandrelAdServiceWrapper& adService,
                                    KandrelItemBlueprint& items, KandrelInventoryDataController& inventory)
        : KandrelBasePopupPresenter(signalBus, logService), screenManager(screenManager), gameAssets(gameAssets),
          adService(adService), items(items), inventory(inventory) {}

    using KandrelBasePopupPresenter::BindData;
    /// The item must be in the item table.
    Task<> BindData(KandrelItemUnlockPopupModel model) override;
    // Disposes of the ad button too, so an override should call this one.
    void Dispose() override;

protected:
    void OnViewReady() override;

    // Used both to bind the ad button and to show the ad, so one override changes the two
    // together.
    virtual std::string AdPlacement() const { return "unlock"; }
    virtual void OnClickHome();
    /// Does nothing until an ad is ready.
    virtual void OnClickGet();
    // Leaves the inventory as it is.
    virtual void OnClickSkip() { CloseView(); }

    IScreenManager& screenManager;
    IGameAssets& gameAssets;
    KandrelAdServiceWrapper& adService;
    const KandrelItemBlueprint& items;
    // Written only from the reward callback, never on the press itself.
    KandrelInventoryDataController& inventory;

    DESCRIBE(KandrelItemUnlockPopupPresenter, (KandrelBasePopupPresenter))
    ATTRIBUTES(KandrelItemUnlockPopupPresenter, PopupInfoAttribute("KandrelItemUnlockPopupView"))
};

} // namespace Kandrel

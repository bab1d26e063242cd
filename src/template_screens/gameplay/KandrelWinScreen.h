/*
 * Carries a win from its model to the view and the inventory. The model names an item and says how
 * far it moved; the presenter tweens between the two values, and a new value of 1 marks the item
 * as owned in the inventory. The view pairs its optional visuals with flags that decide whether
 * the presenter touches them. Home, replay and next lead to the home screen unless overridden.
 */
#pragma once

#include "engine/ui/Image.h"
#include "screenflow/manager/IScreenManager.h"
#include "template/ads/KandrelAdsButton.h"
#include "template/feedback/KandrelSoundServices.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelCurrencyView.h"
#include "template/widgets/RewardWidgets.h"

namespace Kandrel {

// The input for one win. Values of 0.5 and 0.75 run the bar from half to three quarters and leave
// the item in progress.
struct KandrelWinScreenModel {
    /// The item that the player is working towards.
    std::string ItemId;
    // Its progress from 0 to 1, before and after this win.
    float ItemUnlockLastValue = 0;
    // Compared with `>= 1`, so a sum that lands slightly above 1 still counts as full.
    float ItemUnlockNewValue = 0;
    // Handed unchanged to the star view, and only when `useStarRate` is set.
    int StarRate = 0;
};

/// The buttons and the counter may be absent, and so may whatever a `use` flag leaves off.
struct KandrelWinScreenView : BaseView {
    // These getters return references to the fields below, not copies, and a button's Ref may be
    // empty.
    const Ref<Button>& BtnHome() const { return btnHome; }
    const Ref<Button>& BtnReplay() const { return btnReplay; }
    const Ref<Button>& BtnNext() const { return btnNext; }
    const Ref<KandrelAdsButton>& BtnAds() const { return btnAds; }
    const Ref<KandrelCurrencyView>& CurrencyView() const { return currencyView; }
    bool UseItemUnlockProgressText() const { return useItemUnlockProgressText; }
    const Ref<UILabel>& TxtItemUnlockProgress() const { return txtItemUnlockProgress; }
    bool UseItemUnlockProgressImage() const { return useItemUnlockProgressImage; }
    const Ref<Image>& ImgItemUnlockProgress() const { return imgItemUnlockProgress; }
    const Ref<Image>& ImgItemUnlockProgressBackground() const { return imgItemUnlockProgressBackground; }
    bool UseItemUnlockProgressSlider() const { return useItemUnlockProgressSlider; }
    const Ref<Slider>& SliderItemUnlockProgress() const { return sliderItemUnlockProgress; }
    bool UseLightGlow() const { return useLightGlow; }
    const Ref<Image>& ImgLightGlow() const { return imgLightGlow; }
    bool UseStarRate() const { return useStarRate; }
    const Ref<KandrelStarRateView>& StarRateView() const { return starRateView; }

    Ref<Button> btnHome;
    Ref<Button> btnReplay;
    Ref<Button> btnNext;
    Ref<KandrelAdsButton> btnAds;
    Ref<KandrelCurrencyView> currencyView;

    // A flag that is true promises that its widgets are set: the presenter tests the flag and then
    // uses them without a null check.
    bool useItemUnlockProgressText = false;
    Ref<UILabel> txtItemUnlockProgress;
    // Covers both images below. They are given the same picture, but only the first has its fill
    // amount driven.
    bool useItemUnlockProgressImage = false;
    Ref<Image> imgItemUnlockProgress;
    Ref<Image> imgItemUnlockProgressBackground;
    // Driven by the same tween as the image, so the two move in step.
    bool useItemUnlockProgressSlider = false;
    Ref<Slider> sliderItemUnlockProgress;
    bool useLightGlow = false;
    Ref<Image> imgLightGlow;
    bool useStarRate = false;
    Ref<KandrelStarRateView> starRateView;

    DESCRIBE(KandrelWinScreenView, (BaseView), btnHome, btnReplay, btnNext, btnAds, currencyView,
             useItemUnlockProgressText, txtItemUnlockProgress, useItemUnlockProgressImage, imgItemUnlockProgress,
             imgItemUnlockProgressBackground, useItemUnlockProgressSlider, sliderItemUnlockProgress, useLightGlow,
             imgLightGlow, useStarRate, starRateView)
};

/// Shows the stars and the progress towards an item, and hands the item over when that is full.
class KandrelWinScreenPresenter : public KandrelBaseScreenPresenter<KandrelWinScreenView, KandrelWinScreenModel> {
public:
    KandrelWinScreenPresenter(SignalBus& signalBus, ILogService& logService, IScreenManager& screenManager,
                              IGameAssets& gameAssets, KandrelInventoryDataController& inventory,
                              KandrelSoundServices& soundServices, KandrelAdServiceWrapper& adService)
        : KandrelBaseScreenPresenter(signalBus, logService), screenManager(screenManager), gameAssets(gameAssets),
          inventory(inventory), soundServices(soundServices), adService(adService) {}

    using KandrelBaseScreenPresenter::BindData;
    // The using-declaration above keeps the base overloads visible, which this one would otherwise
    // hide.
    Task<> BindData(KandrelWinScreenModel model) override;
    // Completes the stored tween, so OnItemUnlock can run during disposal; an override of that
    // hook must not count on the screen still being open.
    void Dispose() override;

protected:
    void OnViewReady() override;

    // Serves both the binding of the ad button and the ad request in OnClickAds, so the two agree
    // on the placement.
    virtual std::string AdPlacement() const { return "x2_reward"; }
    virtual void OnClickHome() { OpenHome(); }
    virtual void OnClickReplay() { OpenHome(); }
    virtual void OnClickNext() { OpenHome(); }
    /// Grants nothing for the ad; a game that does overrides it.
    virtual void OnClickAds() { adService.ShowRewardedAd(*this, AdPlacement(), {}); }
    // Runs when a full progress tween completes and marks the item as Owned. An override that adds
    // effects has to call this version or grant the item itself.
    virtual void OnItemUnlock(const std::string& itemId);

    IScreenManager& screenManager;
    IGameAssets& gameAssets;
    KandrelInventoryDataController& inventory;
    KandrelSoundServices& soundServices;
    KandrelAdServiceWrapper& adService;

private:
    void OpenHome();
    Task<> ShowItemUnlockProgress(KandrelWinScreenModel model);
    Tween AnimateProgress(const KandrelWinScreenModel& model, std::function<void(float)> show);

    /// Hands the item over when it completes.
    Tween progress;

    DESCRIBE(KandrelWinScreenPresenter, (KandrelBaseScreenPresenter))
    ATTRIBUTES(KandrelWinScreenPresenter, ScreenInfoAttribute("KandrelWinScreenView"))
};

} // namespace Kandrel

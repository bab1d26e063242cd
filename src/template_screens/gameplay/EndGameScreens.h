/*
 * Puts a centred ad on an end screen and takes it down again: the base presenter shows it in
 * BindData, hides it in Dispose and wires the next button in OnViewReady. The lose and win
 * presenters each add a button whose click asks for a rewarded ad and whose reward lands in an
 * empty hook. An override of one of those three methods has to call the base version, or the ad,
 * its removal or the next button is lost.
 */
#pragma once

#include "template/ads/KandrelAdServiceWrapper.h"
#include "template/feedback/KandrelSoundServices.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelCurrencyView.h"

// The alternative win and lose screens, which are laid out around a medium-rectangle ad.
namespace Kandrel {

struct BaseEndGameScreenView : BaseView {
    Ref<Button> btnNext;

    DESCRIBE(BaseEndGameScreenView, (BaseView), btnNext)
};

/// Keeps the ad in the middle of the screen for as long as it is showing.
template <std::derived_from<BaseEndGameScreenView> TView>
class BaseEndGameScreenPresenter : public KandrelBaseScreenPresenter<TView> {
    using Base = KandrelBaseScreenPresenter<TView>;

public:
    BaseEndGameScreenPresenter(SignalBus& signalBus, KandrelAdServiceWrapper& adService,
                               KandrelSoundServices& soundServices)
        : Base(signalBus), KandrelAdService(adService), SoundServices(soundServices) {}

    // Waits for nothing and returns an empty task, which the derived versions await before they
    // play their sound.
    Task<> BindData() override {
        KandrelAdService.ShowMREC(AdViewPosition::Centered);
        return {};
    }
    void Dispose() override {
        Base::Dispose();
        // Has to name the same position that BindData showed the ad at.
        KandrelAdService.HideMREC(AdViewPosition::Centered);
    }

protected:
    void OnViewReady() override {
        Base::OnViewReady();
        // Subscribed without a presence check, so a view must supply this button.
        this->View->btnNext->OnClick.Subscribe(*this, &BaseEndGameScreenPresenter::OnClickNext);
    }
    // The next button does nothing until a derived presenter overrides this.
    virtual void OnClickNext() {}

    KandrelAdServiceWrapper& KandrelAdService;
    KandrelSoundServices& SoundServices;

    DESCRIBE(BaseEndGameScreenPresenter, (Base))
};

struct KandrelLoseOP2Screen : BaseEndGameScreenView {
    Ref<Button> btnContinue;

    DESCRIBE(KandrelLoseOP2Screen, (BaseEndGameScreenView), btnContinue)
};

class KandrelLoseOp2Presenter : public BaseEndGameScreenPresenter<KandrelLoseOP2Screen> {
public:
    using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

    Task<> BindData() override;

protected:
    void OnViewReady() override;
    virtual void OnContinue();
    // Reached through the callback that OnContinue hands to the ad service.
    virtual void AfterWatchAd() {}

    DESCRIBE(KandrelLoseOp2Presenter, (BaseEndGameScreenPresenter))
    ATTRIBUTES(KandrelLoseOp2Presenter, ScreenInfoAttribute("KandrelLoseOP2Screen"))
};

struct KandrelWinOP2Screen : BaseEndGameScreenView {
    Ref<Button> btnX2Reward;
    /// May be absent.
    Ref<KandrelCurrencyView> currencyView;

    DESCRIBE(KandrelWinOP2Screen, (BaseEndGameScreenView), btnX2Reward, currencyView)
};

/// The banner gives way while it is showing.
class KanDrelWinOp2ScreenPresenter : public BaseEndGameScreenPresenter<KandrelWinOP2Screen> {
public:
    using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

    Task<> BindData() override;
    void Dispose() override;

protected:
    void OnViewReady() override;
    virtual void OnX2Reward();
    virtual void AfterWatchAdsX2Reward() {}

    DESCRIBE(KanDrelWinOp2ScreenPresenter, (BaseEndGameScreenPresenter))
    ATTRIBUTES(KanDrelWinOp2ScreenPresenter, ScreenInfoAttribute("KandrelWinOP2Screen"))
};

} // namespace Kandrel

/*
 * Declares a lose screen with home, replay and ad-backed skip buttons. Home works as it stands,
 * while the replay and skip hooks are empty, so those clicks do nothing until a derived presenter
 * overrides them. The services are held by reference and must outlive the presenter.
 */
#pragma once

#include "screenflow/manager/IScreenManager.h"
#include "template/ads/KandrelAdsButton.h"
#include "template/feedback/KandrelSoundServices.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelCurrencyView.h"

namespace Kandrel {

/// Each member may be absent.
struct KandrelLoseScreenView : BaseView {
    Ref<Button> HomeButton;
    Ref<Button> ReplayButton;
    Ref<KandrelAdsButton> SkipButton;
    Ref<KandrelCurrencyView> CurrencyView;

    DESCRIBE(KandrelLoseScreenView, (BaseView), HomeButton, ReplayButton, SkipButton, CurrencyView)
};

/// A game derives from it to say what replay and skip do.
class KandrelLoseScreenPresenter : public KandrelBaseScreenPresenter<KandrelLoseScreenView> {
public:
    KandrelLoseScreenPresenter(SignalBus& signalBus, KandrelAdServiceWrapper& adService,
                               KandrelSoundServices& soundServices, IScreenManager& screenManager)
        : KandrelBaseScreenPresenter(signalBus), adService(adService), soundServices(soundServices),
          screenManager(screenManager) {}

    Task<> BindData() override;
    void Dispose() override;

protected:
    void OnViewReady() override;

    // Read in BindData, when the skip button is given its placement.
    virtual std::string AdPlacement() const { return "replay"; }
    virtual void OnClickHome();
    virtual void OnClickReplay() {}
    // The default asks for no ad, so an override has to request one as well as act on its outcome.
    virtual void OnClickSkip() {}

    KandrelAdServiceWrapper& adService;
    KandrelSoundServices& soundServices;
    IScreenManager& screenManager;

    DESCRIBE(KandrelLoseScreenPresenter, (KandrelBaseScreenPresenter))
    ATTRIBUTES(KandrelLoseScreenPresenter, ScreenInfoAttribute("KandrelLoseScreenView"))
};

} // namespace Kandrel

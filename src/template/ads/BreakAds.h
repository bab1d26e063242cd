/*
 * A popup that covers the wait for an interstitial, and the service that opens it.
 * BreakAdsServices reacts to the signal that an interstitial was called, and the presenter closes
 * itself when the wait is over. The two hold no reference to each other and meet only through the
 * screen manager and the signal bus.
 */
#pragma once

#include "screenflow/manager/IScreenManager.h"
#include "screenflow/presenters/BasePopupPresenter.h"
#include "screenflow/views/BaseView.h"
#include "services/ads/ThirdPartiesConfig.h"
#include "template/Prelude.h"

namespace Kandrel {

class BreakAdsPopupView final : public BaseView {
    DESCRIBE(BreakAdsPopupView, (BaseView))
};

/// Announces an interstitial, until that is displayed or given up.
class BreakAdsPopupPresenter final : public BasePopupPresenter<BreakAdsPopupView> {
public:
    using BasePopupPresenter::BasePopupPresenter;

    // Subscribes for as long as the popup is open, and has nothing to wait for.
    Task<> BindData() override;

    DESCRIBE(BreakAdsPopupPresenter, (BasePopupPresenter))
    ATTRIBUTES(BreakAdsPopupPresenter, PopupInfoAttribute("BreakAdsPopupView"))
};

/// Opens that popup for every interstitial, if the ad settings say so.
class BreakAdsServices final : public Owner, public IInitializable {
public:
    BreakAdsServices(SignalBus& signalBus, IScreenManager& screenManager, ThirdPartiesConfig& thirdPartiesConfig)
        : signalBus(signalBus), screenManager(screenManager), thirdPartiesConfig(thirdPartiesConfig) {}

    void Initialize() override;

private:
    // The scope is not used in the body; it is what the task runs under.
    Task<> OpenPopup(Scope&);

    SignalBus& signalBus;
    IScreenManager& screenManager;
    const ThirdPartiesConfig& thirdPartiesConfig;
    // Covers only the opening in progress. Resetting it does not close a popup that is already
    // open.
    Scope whileAdIsAwaited;

    DESCRIBE(BreakAdsServices, (IInitializable))
};

namespace BreakAdsInstaller {
void InstallBindings(Container& container);
} // namespace BreakAdsInstaller

} // namespace Kandrel

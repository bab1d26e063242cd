/*
 * Opens a popup when an interstitial is called and closes it once the ad is displayed, closed or
 * failed. The service and the popup each subscribe to those three endings: the service to stop an
 * opening still in progress, the popup to close itself.
 */
#include "template/ads/BreakAds.h"

#include "services/ads/AdSignals.h"

namespace Kandrel {
namespace {

// Being displayed ends the wait in the normal run; the other two signals cover an ad that never
// gets that far.
void WhenAdIsNoLongerAwaited(SignalBus& signalBus, Owner& owner, const std::function<void()>& handler) {
    signalBus.Subscribe<InterstitialAdClosedSignal>(owner, handler);
    signalBus.Subscribe<InterstitialAdDisplayedFailedSignal>(owner, handler);
    signalBus.Subscribe<InterstitialAdDisplayedSignal>(owner, handler);
}

} // namespace

Task<> BreakAdsPopupPresenter::BindData() {
    WhenAdIsNoLongerAwaited(signalBus, whileOpen, [this] { CloseView(); });
    return {};
}

void BreakAdsServices::Initialize() {
    // Read once, here: with the setting off nothing is subscribed, and switching it on later has
    // no effect until the next Initialize.
    if (!thirdPartiesConfig.AdSettings.EnableBreakAds)
        return;
    signalBus.Subscribe<InterstitialAdCalledSignal>(*this, [this] { OpenPopup(whileAdIsAwaited); });
    // An ad can fail before the popup's view has loaded; opened after that, the popup would wait in vain.
    WhenAdIsNoLongerAwaited(signalBus, *this, [this] { whileAdIsAwaited.Reset(); });
}

Task<> BreakAdsServices::OpenPopup(Scope&) {
    // Waits for the screen to be loaded before opening it. A reset of the scope during this wait
    // keeps the next line from running.
    co_await screenManager.GetScreen<BreakAdsPopupPresenter>();
    screenManager.OpenScreen<BreakAdsPopupPresenter>();
}

void BreakAdsInstaller::InstallBindings(Container& container) {
    container.Bind<BreakAdsServices>().AsInterfacesAndSelf().Eager();
}

} // namespace Kandrel

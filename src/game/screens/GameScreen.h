#pragma once

#include "engine/ui/Button.h"
#include "game/GameSignals.h"
#include "game/services/CommonService.h"
#include "template/ads/KandrelAdServiceWrapper.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelCurrencyView.h"

namespace Quillaro {

/// Every screen of the game has the coin counter and the settings button.
class GameScreenView : public BaseView {
public:
    Ref<KandrelCurrencyView> CurrencyView;
    Ref<Button> BtnSetting;

    DESCRIBE(GameScreenView, (BaseView), CurrencyView, BtnSetting)
};

template <std::derived_from<GameScreenView> TView>
class GameScreenPresenter : public KandrelBaseScreenPresenter<TView> {
    using Base = KandrelBaseScreenPresenter<TView>;

public:
    Task<> BindData() override { return {}; }

protected:
    /// `adPlacement` is where the screen's interstitials count; none for a screen without them.
    explicit GameScreenPresenter(SignalBus& signalBus, const char* adPlacement = nullptr)
        : Base(signalBus), adPlacement(adPlacement) {}

    void OnViewReady() override {
        Base::OnViewReady();
        container->Inject(*this->View->CurrencyView);
        OnClickAfterAd(*this->View->BtnSetting, [this] { common->OpenSetting(); });
    }

    /// Gives an interstitial its chance first. The action is dropped if the screen has gone by the time the ad has.
    void OnClickAfterAd(Button& button, std::function<void()> action) {
        button.OnClick.Subscribe(*this, [this, action = std::move(action)] {
            if (adPlacement)
                ads->ShowInterstitialAd(this->whileOpen, adPlacement, false, [action](bool) { action(); });
            else
                action();
        });
    }

    template <class State>
    void GoTo() {
        this->signalBus.Fire(ChangeGameStateSignal{typeid(State)});
    }

    Injected<CommonService> common;
    Injected<KandrelAdServiceWrapper> ads;

private:
    Injected<Container> container;
    const char* adPlacement;

    DESCRIBE(GameScreenPresenter, (Base), common, ads, container)
};

} // namespace Quillaro

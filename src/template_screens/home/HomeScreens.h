/*
 * Gives home screens a common start: when the view is ready the base opens it, and calls
 * WireButtons only once that is done, so the buttons wired there do not react during the opening.
 * The simple screen leaves its click hooks empty for a game to fill, while the tap-to-play screen
 * brings its own. WireButtons is final in both, so a derived game changes the hooks and not the
 * wiring.
 */
#pragma once

#include "template/daily_reward/KandrelDailyRewardService.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelCurrencyView.h"
#include "template/widgets/KandrelSettingButtonView.h"

namespace Kandrel {

/// A home screen opens itself as soon as its view is ready, and takes clicks once it is open.
template <class TView>
class BaseHomeScreenPresenter : public KandrelBaseScreenPresenter<TView>, public IKandrelHomeScreen {
    using Base = KandrelBaseScreenPresenter<TView>;

public:
    BaseHomeScreenPresenter(SignalBus& signalBus, Container& container, IScreenManager& screenManager)
        : Base(signalBus), container(container), screenManager(screenManager) {}

    // There is no data to fill in by default, so this finishes at once.
    Task<> BindData() override { return {}; }

protected:
    void OnViewReady() override {
        Base::OnViewReady();
        // OnViewReady cannot wait for the opening, which is asynchronous, so the wiring goes into
        // a callback.
        this->OpenViewAsync().WhenDone(*this, [this] { WireButtons(); });
    }

    Container& container;
    IScreenManager& screenManager;

private:
    // Called from the callback and not from the constructor, so the call reaches the derived
    // class's version.
    virtual void WireButtons() = 0;

    DESCRIBE(BaseHomeScreenPresenter, (Base))
};

struct KandrelHomeSimpleScreenView : BaseView {
    // Must be set, as WireButtons subscribes to it unchecked.
    Ref<Button> PlayButton;
    // These two may be absent.
    Ref<Button> LevelButton;
    Ref<Button> ShopButton;
    Ref<KandrelSettingButtonView> SettingButtonView;

    DESCRIBE(KandrelHomeSimpleScreenView, (BaseView), PlayButton, LevelButton, ShopButton, SettingButtonView)
};

/// A game derives from it to say where the three buttons lead.
class KandrelHomeSimpleScreenPresenter : public BaseHomeScreenPresenter<KandrelHomeSimpleScreenView> {
public:
    using BaseHomeScreenPresenter::BaseHomeScreenPresenter;

protected:
    virtual void OnClickLevel() {}
    virtual void OnClickShop() {}
    virtual void OnClickPlay() {}

private:
    void WireButtons() final;

    DESCRIBE(KandrelHomeSimpleScreenPresenter, (BaseHomeScreenPresenter))
    ATTRIBUTES(KandrelHomeSimpleScreenPresenter, ScreenInfoAttribute("KandrelHomeSimpleScreenView"))
};

// Both buttons must be set, as neither is checked before its click is subscribed.
struct KandrelHomeTapToPlayScreenView : BaseView {
    Ref<Button> TaptoplayButton;
    Ref<Button> ShopButton;
    Ref<KandrelCurrencyView> CoinText;
    Ref<KandrelSettingButtonView> SettingButtonView;

    DESCRIBE(KandrelHomeTapToPlayScreenView, (BaseView), TaptoplayButton, ShopButton, CoinText, SettingButtonView)
};

class KandrelHomeTapToPlayScreenPresenter : public BaseHomeScreenPresenter<KandrelHomeTapToPlayScreenView> {
public:
    using BaseHomeScreenPresenter::BaseHomeScreenPresenter;

protected:
    virtual void OnClickShopButton();
    virtual void OnClickTapToPlayButton();

private:
    void WireButtons() final;

    DESCRIBE(KandrelHomeTapToPlayScreenPresenter, (BaseHomeScreenPresenter))
    ATTRIBUTES(KandrelHomeTapToPlayScreenPresenter, ScreenInfoAttribute("KandrelHomeTapToPlayScreenView"))
};

} // namespace Kandrel

/*
 * Declares the game's popups and the two layers they share: a view that animates its opening and
 * closing, and a presenter that shows an ad below it in portrait. A concrete popup pairs a view,
 * which holds the references to its parts, with a presenter, which wires the buttons in
 * `OnViewReady` and sets their look in `BindData`. Both steps are overrides that also call the
 * shared presenter, which keeps the ad and the common wiring working.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "game/config/DataConfig.h"
#include "template/ads/KandrelAdServiceWrapper.h"
#include "template/controllers/KandrelSettingDataController.h"
#include "template/internet/IInternetService.h"
#include "template/screens/KandrelBasePresenters.h"

namespace Quillaro {

/// Pops in and out, and takes input only once it has popped in.
class QuillaroBasePopupView : public BaseView {
public:
    // Finishes when the pop-in ends or is cut short; only a pop-in that ran to its end releases
    // the input.
    Task<> Open() override;
    // Holds the input, plays the pop-out and only then lets the base close the view, so whoever
    // waits for it waits for both.
    Task<> Close() override;
    /// Takes the group on the view's own object.
    void GetContentCanvasGroup() { contentCanvasGroup = Object().TryGet<CanvasGroup>(); }

    // What fades. It may be empty: the popup then only scales, and closing logs an error.
    Ref<CanvasGroup> contentCanvasGroup;

private:
    /// Cancelled when cut short.
    Task<> Pop(float fromAlpha, float toAlpha);

    // Owns the tweens of the current pop, the fade and the scale, so that one reset stops both
    // before the next pop begins.
    Scope popping;

    DESCRIBE(QuillaroBasePopupView, (BaseView), contentCanvasGroup)
};

/// In portrait there is room for an ad below a popup.
template <class TView>
class GamePopupPresenter : public KandrelBasePopupPresenter<TView> {
    using Base = KandrelBasePopupPresenter<TView>;

public:
    // An override has to call this too, or its popup shows no ad.
    Task<> BindData() override {
        if (!config->IsLandscape)
            ads->ShowMREC(AdViewPosition::BottomCenter);
        return {};
    }
    void Dispose() override {
        Base::Dispose();
        // The same test as in `BindData`: in landscape no ad was asked for, so there is none to
        // hide.
        if (!config->IsLandscape)
            ads->HideMREC(AdViewPosition::BottomCenter);
    }

protected:
    using Base::Base;

private:
    // Injected as fields, so that the constructor of a concrete popup has only the signal bus to
    // pass on.
    Injected<KandrelAdServiceWrapper> ads;
    Injected<IDataConfig> config;

    DESCRIBE(GamePopupPresenter, (Base), ads, config)
};

class NoInternetPopupView final : public QuillaroBasePopupView {
public:
    Ref<Button> Reconnect;
    Ref<UILabel> ButtonText;
    // Takes turns with `ConnectingImage`: `ShowConnecting` leaves exactly one of the two active.
    Ref<Image> ConnectErrorImage;
    Ref<Image> ConnectingImage;

    DESCRIBE(NoInternetPopupView, (QuillaroBasePopupView), Reconnect, ButtonText, ConnectErrorImage, ConnectingImage)
};

/// Stays until Reconnect has found a connection.
class NoInternetPopupPresenter : public GamePopupPresenter<NoInternetPopupView> {
public:
    // The limit `WaitForConnection` gets for one probe. When it reports no connection, Reconnect
    // can be pressed again.
    static constexpr double CheckTimeout = 5;
    static constexpr const char* ReconnectButtonMessage = "Reconnect";
    static constexpr const char* ReconnectingButtonMessage = "Reconnecting";

    NoInternetPopupPresenter(SignalBus& signalBus, IInternetService& internet)
        : GamePopupPresenter(signalBus), internet(internet) {}

    Task<> BindData() override;

protected:
    // Closes the popup by default. An override that does something else must see to the closing
    // itself.
    virtual void OnConnectSuccess() { CloseView(); }

private:
    void OnViewReady() override;
    // Started by a press that does not wait for it. The scope it is given belongs to the current
    // opening, not to the presenter.
    Task<> Probe(Scope& whileOpen);
    void ShowConnecting(bool isConnecting);

    IInternetService& internet;

    DESCRIBE(NoInternetPopupPresenter, (GamePopupPresenter))
    ATTRIBUTES(NoInternetPopupPresenter, PopupInfoAttribute("NoInternetPopupView", true, false))
};

/// A switch: a button that shows one of two children.
class SettingButton final : public Component {
public:
    // Looked up on the same object at each call. The type needs its namespace here because this
    // method hides the plain name.
    Engine::Button& Button() const { return Object().Get<Engine::Button>(); }
    // Changes only the picture, by leaving one child active; the setting itself has to be switched
    // separately.
    void SetButtonStatus(bool isActive);

    Ref<SceneObject> onObj;
    Ref<SceneObject> offObj;

    DESCRIBE(SettingButton, (Component), onObj, offObj)
};

class SettingPopupView final : public QuillaroBasePopupView {
public:
    Ref<SettingButton> BtnSound;
    Ref<SettingButton> BtnMusic;
    Ref<Button> BtnClose;

    DESCRIBE(SettingPopupView, (QuillaroBasePopupView), BtnSound, BtnMusic, BtnClose)
};

// Keeps no on or off of its own, so the switches have to be drawn at each opening and after every
// press.
class SettingPopupPresenter final : public GamePopupPresenter<SettingPopupView> {
public:
    SettingPopupPresenter(SignalBus& signalBus, KandrelSettingDataController& settings)
        : GamePopupPresenter(signalBus), settings(settings) {}

    Task<> BindData() override;

private:
    void OnViewReady() override;
    void ShowStates();

    // Held by reference, so it must outlive the presenter.
    KandrelSettingDataController& settings;

    DESCRIBE(SettingPopupPresenter, (GamePopupPresenter))
    ATTRIBUTES(SettingPopupPresenter, PopupInfoAttribute("SettingPopupView", true, true))
};

} // namespace Quillaro

// Described once, in Popups.cpp, rather than in every file that opens these popups.
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::NoInternetPopupPresenter>();
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::SettingPopupPresenter>();

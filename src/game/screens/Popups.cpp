/*
 * Animates popups in and out, and runs the one that looks for a connection and the one for the
 * settings. `Open` and `Close` both animate through `Pop`, whose shared scope lets a later pop cut
 * an earlier one short. The presenters keep no copy of what they show: the settings' switches are
 * drawn from the settings themselves.
 */
#include "game/screens/Popups.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "template/internet/ConnectionProbe.h"

namespace Quillaro {

Task<> QuillaroBasePopupView::Open() {
    // Transparent before the base shows the view, so that the content does not flash up ahead of
    // its fade.
    if (contentCanvasGroup)
        contentCanvasGroup->alpha = 0;
    // However soon the base shows the view, it takes no input until it has popped in.
    HoldInput(true);
    co_await BaseView::Open();
    const Task<> poppedIn = Pop(0, 1);
    // Whoever waits for a pop-in goes on even when a pop-out cuts it short, which keeps the input off.
    co_await Settled(poppedIn);
    if (!poppedIn.IsFailed())
        HoldInput(false);
}

Task<> QuillaroBasePopupView::Close() {
    // Only logged: `Pop` checks the group for itself, and the popup still closes with its scale
    // alone.
    if (!contentCanvasGroup)
        Log::Error("Content Canvas Group is NULL!");
    HoldInput(true);
    // Whatever alpha the root was left with, the pop-out starts from a fully visible root.
    ViewRoot()->alpha = 1;
    co_await Settled(Pop(1, 0));
    co_await BaseView::Close();
    HoldInput(false);
}

Task<> QuillaroBasePopupView::Pop(float fromAlpha, float toAlpha) {
    constexpr float seconds = 0.3f;
    // Scale 1.1 goes with alpha 0 and scale 1 with alpha 1, so a popup shrinks into place and
    // swells by a tenth as it leaves.
    const auto scaleAt = [](float alpha) { return Tweens::Mix(1.1f, 1, alpha); };

    popping.Reset();
    if (contentCanvasGroup) {
        contentCanvasGroup->alpha = fromAlpha;
        Tweens::Field(popping, contentCanvasGroup, &CanvasGroup::alpha, toAlpha, seconds);
    }
    Object().localScale = Vector3(scaleAt(fromAlpha));
    // The task follows the scale alone. The fade takes equally long, and without a group there is
    // still something to wait for.
    return Tweens::Scale(popping, Object(), scaleAt(toAlpha), seconds).SetEase(Ease::Linear).AsTask();
}

void NoInternetPopupPresenter::OnViewReady() {
    GamePopupPresenter::OnViewReady();
    View->Reconnect->OnClick.Subscribe(*this, [this] { Probe(whileOpen); });
}

Task<> NoInternetPopupPresenter::BindData() {
    ShowConnecting(false);
    return GamePopupPresenter::BindData();
}

Task<> NoInternetPopupPresenter::Probe(Scope& opening) {
    ShowConnecting(true);
    // On success the button stays off and the text stays at "Reconnecting", until `BindData`
    // resets them for another opening.
    if (co_await WaitForConnection(opening, internet, CheckTimeout))
        OnConnectSuccess();
    else
        ShowConnecting(false);
}

void NoInternetPopupPresenter::ShowConnecting(bool isConnecting) {
    View->ButtonText->text = isConnecting ? ReconnectingButtonMessage : ReconnectButtonMessage;
    // Off during a probe, so that a second press cannot start another one beside it.
    View->Reconnect->interactable = !isConnecting;
    View->ConnectingImage->Object().SetActive(isConnecting);
    View->ConnectErrorImage->Object().SetActive(!isConnecting);
}

void SettingButton::SetButtonStatus(bool isActive) {
    onObj->SetActive(isActive);
    offObj->SetActive(!isActive);
}

void SettingPopupPresenter::OnViewReady() {
    GamePopupPresenter::OnViewReady();
    View->BtnClose->OnClick.Subscribe(*this, [this] { CloseView(); });
    View->BtnMusic->Button().OnClick.Subscribe(*this, [this] {
        settings.SetMusicOnOff();
        // Read back from the settings after the change, so the switch shows what they hold and not
        // what the press assumed.
        ShowStates();
    });
    View->BtnSound->Button().OnClick.Subscribe(*this, [this] {
        settings.SetSoundOnOff();
        ShowStates();
    });
}

Task<> SettingPopupPresenter::BindData() {
    ShowStates();
    return GamePopupPresenter::BindData();
}

void SettingPopupPresenter::ShowStates() {
    View->BtnMusic->SetButtonStatus(settings.IsMusicOn());
    View->BtnSound->SetButtonStatus(settings.IsSoundOn());
}

} // namespace Quillaro

template const Engine::TypeInfo& Engine::TypeOf<Quillaro::NoInternetPopupPresenter>();
template const Engine::TypeInfo& Engine::TypeOf<Quillaro::SettingPopupPresenter>();

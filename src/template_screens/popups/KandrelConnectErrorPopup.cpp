/*
 * Switches the popup between its error state and its connecting state. A press on Reconnect shows
 * the second, waits for the connection, then either reports success or goes back to the first.
 */
#include "template_screens/popups/KandrelConnectErrorPopup.h"

#include "template/internet/ConnectionProbe.h"

namespace Kandrel {

void KandrelConnectErrorPresenter::OnViewReady() {
    KandrelBasePopupPresenter::OnViewReady();
    View->Reconnect->OnClick.Subscribe(*this, [this] { OnClickReconnect(whileOpen); });
}

Task<> KandrelConnectErrorPresenter::BindData() {
    UpdateContent(false);
    return {};
}

void KandrelConnectErrorPresenter::UpdateContent(bool isConnecting) {
    View->Message->text = isConnecting ? ConnectingMessage() : ConnectErrorMessage();
    View->ButtonText->text = isConnecting ? ReconnectingButtonMessage() : ReconnectButtonMessage();
    View->Reconnect->interactable = !isConnecting;
    View->ConnectingImage->Object().SetActive(isConnecting);
    View->ConnectErrorImage->Object().SetActive(!isConnecting);
}

Task<> KandrelConnectErrorPresenter::OnClickReconnect(Scope& opening) {
    // Comes before the wait, as it also turns the button off. Only the failure branch turns it on
    // again; by default success closes the popup.
    UpdateContent(true);
    if (co_await WaitForConnection(opening, internet, CheckTimeout()))
        OnConnectSuccess();
    else
        UpdateContent(false);
}

} // namespace Kandrel

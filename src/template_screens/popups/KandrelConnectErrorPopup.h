#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "screenflow/manager/IScreenManager.h"
#include "template/internet/IInternetService.h"
#include "template/screens/KandrelBasePresenters.h"

namespace Kandrel {

struct KandrelConnectErrorPopupView : BaseView {
    Ref<Button> Reconnect;
    Ref<UILabel> Message;
    Ref<UILabel> ButtonText;
    Ref<Image> ConnectErrorImage;
    Ref<Image> ConnectingImage;

    DESCRIBE(KandrelConnectErrorPopupView, (BaseView), Reconnect, Message, ButtonText, ConnectErrorImage,
             ConnectingImage)
};

/// Tells that the connection is lost, and stays until Reconnect has found it again.
class KandrelConnectErrorPresenter : public KandrelBasePopupPresenter<KandrelConnectErrorPopupView> {
public:
    KandrelConnectErrorPresenter(SignalBus& signalBus, IScreenManager& screenManager, IInternetService& internet)
        : KandrelBasePopupPresenter(signalBus), screenManager(screenManager), internet(internet) {}

    Task<> BindData() override;

protected:
    void OnViewReady() override;

    /// Seconds of real time that one press of Reconnect waits for the connection.
    virtual double CheckTimeout() const { return 5; }
    virtual std::string ConnectingMessage() const { return "Trying to reconnect...\nPlease wait..."; }
    virtual std::string ConnectErrorMessage() const {
        return "Your connection has been lost!\nCheck your internet connection and try again";
    }
    virtual std::string ReconnectButtonMessage() const { return "Reconnect"; }
    virtual std::string ReconnectingButtonMessage() const { return "Reconnecting"; }
    virtual void OnConnectSuccess() { CloseView(); }

    void UpdateContent(bool isConnecting);

    IScreenManager& screenManager;
    IInternetService& internet;

private:
    /// The button cannot be pressed again while this runs.
    Task<> OnClickReconnect(Scope& opening);

    DESCRIBE(KandrelConnectErrorPresenter, (KandrelBasePopupPresenter))
    ATTRIBUTES(KandrelConnectErrorPresenter, PopupInfoAttribute("KandrelConnectErrorPopupView", true, false))
};

} // namespace Kandrel

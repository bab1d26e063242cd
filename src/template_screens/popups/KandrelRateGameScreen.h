#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "screenflow/manager/IScreenManager.h"
#include "template/screens/KandrelBasePresenters.h"

namespace Kandrel {

struct KandrelRateGameScreenView : BaseView {
    Ref<UILabel> TileText;
    /// The first star first.
    std::vector<Ref<Button>> StarButtons;
    /// One for each star, shown when it is chosen.
    std::vector<Ref<Image>> StarImages;
    Ref<Button> YesButton;
    Ref<Button> LaterButton;
    Ref<SceneObject> Panel;

    DESCRIBE(KandrelRateGameScreenView, (BaseView), TileText, StarButtons, StarImages, YesButton, LaterButton, Panel)
};

/// Asks for stars, and sends a player who gives them all to the app's store page.
class KandrelRateGameScreenPresenter : public KandrelBasePopupPresenter<KandrelRateGameScreenView> {
public:
    KandrelRateGameScreenPresenter(SignalBus& signalBus, Container& container, IScreenManager& screenManager);

    Task<> BindData() override;

protected:
    void OnViewReady() override;

    virtual void OnClickLater() { CloseView(); }
    virtual void OnClickYes();

    void OnClickStar(int count);

    Container& container;
    IScreenManager& screenManager;
    const std::string storeUrl;
    /// For this opening only.
    int lastStarCount = 0;

private:
    Scope starChoice;

    DESCRIBE(KandrelRateGameScreenPresenter, (KandrelBasePopupPresenter))
    ATTRIBUTES(KandrelRateGameScreenPresenter, PopupInfoAttribute("KandrelRateGameScreenView"))
};

} // namespace Kandrel

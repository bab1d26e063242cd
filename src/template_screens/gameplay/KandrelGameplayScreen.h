#pragma once

#include "screenflow/manager/IScreenManager.h"
#include "screenflow/scenes/SceneDirector.h"
#include "template/ads/KandrelAdsButton.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelCurrencyView.h"

namespace Kandrel {

/// Each member may be absent.
struct KandrelGameplayScreen : BaseView {
    const Ref<Button>& BtnHome() const { return btnHome; }
    const Ref<Button>& BtnReplay() const { return btnReplay; }
    const Ref<KandrelAdsButton>& BtnSkip() const { return btnSkip; }
    const Ref<KandrelCurrencyView>& CurrencyView() const { return currencyView; }
    const Ref<UILabel>& LevelText() const { return levelText; }

    Ref<Button> btnHome;
    Ref<Button> btnReplay;
    Ref<KandrelAdsButton> btnSkip;
    Ref<KandrelCurrencyView> currencyView;
    Ref<UILabel> levelText;

    DESCRIBE(KandrelGameplayScreen, (BaseView), btnHome, btnReplay, btnSkip, currencyView, levelText)
};

/// The bar over a level that is being played. A game derives from it to say what replay and skip do.
class KandrelGameplayScreenPresenter : public KandrelBaseScreenPresenter<KandrelGameplayScreen> {
public:
    KandrelGameplayScreenPresenter(SignalBus& signalBus, SceneDirector& sceneDirector, IScreenManager& screenManager,
                                   KandrelAdServiceWrapper& adService, KandrelLevelDataController& levels)
        : KandrelBaseScreenPresenter(signalBus), sceneDirector(sceneDirector), screenManager(screenManager),
          adService(adService), levels(levels) {}

    Task<> BindData() override;
    void Dispose() override;

protected:
    void OnViewReady() override;

    virtual std::string NextSceneToLoad() const { return "1.MainScene"; }
    virtual std::string AdPlacement() const { return "skip_level"; }
    virtual void OnOpenHome();
    virtual void OnClickReplay() {}
    /// The button only waits for an ad to be ready; showing it is up to this hook.
    virtual void OnClickSkip() {}
    virtual void OpenNextScene() { sceneDirector.LoadSingleSceneAsync(NextSceneToLoad()); }

    SceneDirector& sceneDirector;
    IScreenManager& screenManager;
    KandrelAdServiceWrapper& adService;
    KandrelLevelDataController& levels;

    DESCRIBE(KandrelGameplayScreenPresenter, (KandrelBaseScreenPresenter))
    ATTRIBUTES(KandrelGameplayScreenPresenter, ScreenInfoAttribute("KandrelGameplayScreen"))
};

} // namespace Kandrel

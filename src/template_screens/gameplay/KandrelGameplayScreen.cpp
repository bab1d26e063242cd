/*
 * Wires the bar shown during a level, coping with a view that lacks its buttons or its label, and
 * writes the level number once, when it binds. The skip button is given the ad service in
 * OnViewReady and its placement in BindData, and is released in Dispose. Home opens the
 * tap-to-play home screen.
 */
#include "template_screens/gameplay/KandrelGameplayScreen.h"

#include "template_screens/common/ViewWiring.h"
#include "template_screens/home/HomeScreens.h"

namespace Kandrel {

void KandrelGameplayScreenPresenter::OnViewReady() {
    KandrelBaseScreenPresenter::OnViewReady();
    if (View->btnSkip)
        View->btnSkip->adServices = adService;
    OnClickIfPresent(View->btnHome, *this, &KandrelGameplayScreenPresenter::OnOpenHome);
    OnClickIfPresent(View->btnReplay, *this, &KandrelGameplayScreenPresenter::OnClickReplay);
    OnClickIfPresent(View->btnSkip, *this, &KandrelGameplayScreenPresenter::OnClickSkip);
}

Task<> KandrelGameplayScreenPresenter::BindData() {
    if (View->btnSkip)
        View->btnSkip->BindData(AdPlacement());
    if (View->levelText)
        View->levelText->text = fmt::format("Level {}", levels.CurrentLevel());
    return {};
}

void KandrelGameplayScreenPresenter::Dispose() {
    KandrelBaseScreenPresenter::Dispose();
    // The view itself may be null by now, so it is tested before the button.
    if (View && View->btnSkip)
        View->btnSkip->Dispose();
}

void KandrelGameplayScreenPresenter::OnOpenHome() {
    screenManager.OpenScreen<KandrelHomeTapToPlayScreenPresenter>();
}

} // namespace Kandrel

/*
 * Sets up the lose screen around three optional buttons. Clicks are subscribed when the view is
 * ready, the skip button gets its ad placement in BindData just before the lose sound plays, and
 * Dispose releases it. Home opens the simple home screen.
 */
#include "template_screens/gameplay/KandrelLoseScreen.h"

#include "template_screens/common/ViewWiring.h"
#include "template_screens/home/HomeScreens.h"

namespace Kandrel {

void KandrelLoseScreenPresenter::OnViewReady() {
    KandrelBaseScreenPresenter::OnViewReady();
    if (View->SkipButton)
        View->SkipButton->adServices = adService;
    OnClickIfPresent(View->HomeButton, *this, &KandrelLoseScreenPresenter::OnClickHome);
    OnClickIfPresent(View->ReplayButton, *this, &KandrelLoseScreenPresenter::OnClickReplay);
    OnClickIfPresent(View->SkipButton, *this, &KandrelLoseScreenPresenter::OnClickSkip);
}

Task<> KandrelLoseScreenPresenter::BindData() {
    if (View->SkipButton)
        View->SkipButton->BindData(AdPlacement());
    soundServices.PlaySoundLose();
    return {};
}

void KandrelLoseScreenPresenter::Dispose() {
    KandrelBaseScreenPresenter::Dispose();
    // Tests the view as well as the button, so disposing without a view stops here.
    if (View && View->SkipButton)
        View->SkipButton->Dispose();
}

void KandrelLoseScreenPresenter::OnClickHome() {
    screenManager.OpenScreen<KandrelHomeSimpleScreenPresenter>();
}

} // namespace Kandrel

/*
 * Connects each home screen's buttons once its view has opened. The simple screen needs a play
 * button and treats level and shop as optional, while the tap-to-play screen needs both of its
 * buttons and already knows where they lead: to the gameplay screen and the collection screen.
 */
#include "template_screens/home/HomeScreens.h"

#include "template_screens/collection/KandrelNewCollectionScreen.h"
#include "template_screens/common/ViewWiring.h"
#include "template_screens/gameplay/KandrelGameplayScreen.h"

namespace Kandrel {

void KandrelHomeSimpleScreenPresenter::WireButtons() {
    View->PlayButton->OnClick.Subscribe(*this, &KandrelHomeSimpleScreenPresenter::OnClickPlay);
    OnClickIfPresent(View->LevelButton, *this, &KandrelHomeSimpleScreenPresenter::OnClickLevel);
    OnClickIfPresent(View->ShopButton, *this, &KandrelHomeSimpleScreenPresenter::OnClickShop);
}

void KandrelHomeTapToPlayScreenPresenter::WireButtons() {
    View->TaptoplayButton->OnClick.Subscribe(*this, &KandrelHomeTapToPlayScreenPresenter::OnClickTapToPlayButton);
    View->ShopButton->OnClick.Subscribe(*this, &KandrelHomeTapToPlayScreenPresenter::OnClickShopButton);
}

void KandrelHomeTapToPlayScreenPresenter::OnClickShopButton() {
    screenManager.OpenScreen<KandrelNewCollectionScreenPresenter>();
}

// The gameplay screen's home button leads back here. Each presenter includes the other's header
// only in its source file, which keeps the headers free of a cycle.
void KandrelHomeTapToPlayScreenPresenter::OnClickTapToPlayButton() {
    screenManager.OpenScreen<KandrelGameplayScreenPresenter>();
}

} // namespace Kandrel

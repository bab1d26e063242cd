/*
 * Fills the level grid with the stored levels, scrolls it to the current one, and leads back to
 * the home screen when Home is pressed.
 */
#include "template_screens/level_select/KandrelLevelSelectScreen.h"

#include "template_screens/home/HomeScreens.h"

namespace Kandrel {

namespace {

constexpr float scrollSeconds = 1;

} // namespace

void KandrelLevelSelectScreenPresenter::OnViewReady() {
    KandrelBaseScreenPresenter::OnViewReady();
    View->HomeButton->OnClick.Subscribe(*this, &KandrelLevelSelectScreenPresenter::OnClickHome);
}

Task<> KandrelLevelSelectScreenPresenter::BindData() {
    // Awaited, so that the scroll below starts on a grid that already has its items.
    co_await View->LevelGridAdapter->InitItemAdapter(getLevelList(), container);
    View->LevelGridAdapter->SmoothScrollTo(levels.CurrentLevel(), scrollSeconds);
}

void KandrelLevelSelectScreenPresenter::OnClickHome() {
    screenManager.OpenScreen<KandrelHomeSimpleScreenPresenter>();
}

} // namespace Kandrel

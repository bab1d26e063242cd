/*
 * Plays the win or lose sound once the shared end-of-game setup has run, and turns the two extra
 * buttons into rewarded ads whose rewards are left to hooks that do nothing here. The win screen
 * also hides the banner when it binds and shows it again when disposed, so those two calls must
 * stay paired.
 */
#include "template_screens/gameplay/EndGameScreens.h"

namespace Kandrel {

void KandrelLoseOp2Presenter::OnViewReady() {
    BaseEndGameScreenPresenter::OnViewReady();
    View->btnContinue->OnClick.Subscribe(*this, &KandrelLoseOp2Presenter::OnContinue);
}

Task<> KandrelLoseOp2Presenter::BindData() {
    co_await BaseEndGameScreenPresenter::BindData();
    SoundServices.PlaySoundLose();
}

void KandrelLoseOp2Presenter::OnContinue() {
    // The hook goes along as a callback, so the click itself grants nothing.
    KandrelAdService.ShowRewardedAd(*this, "Lose_Continue", [this] { AfterWatchAd(); });
}

void KanDrelWinOp2ScreenPresenter::OnViewReady() {
    BaseEndGameScreenPresenter::OnViewReady();
    View->btnX2Reward->OnClick.Subscribe(*this, &KanDrelWinOp2ScreenPresenter::OnX2Reward);
}

Task<> KanDrelWinOp2ScreenPresenter::BindData() {
    co_await BaseEndGameScreenPresenter::BindData();
    SoundServices.PlaySoundWin();
    KandrelAdService.HideBannerAd();
}

void KanDrelWinOp2ScreenPresenter::Dispose() {
    BaseEndGameScreenPresenter::Dispose();
    KandrelAdService.ShowBannerAd();
}

void KanDrelWinOp2ScreenPresenter::OnX2Reward() {
    KandrelAdService.ShowRewardedAd(*this, "x2Reward", [this] { AfterWatchAdsX2Reward(); });
}

} // namespace Kandrel

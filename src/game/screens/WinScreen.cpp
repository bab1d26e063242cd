/*
 * Pays the level's reward as soon as the screen is bound, then offers a bonus for a rewarded ad or
 * the way on to `EndGameState`.
 */
#include "game/screens/WinScreen.h"

#include "game/states/LevelStates.h"

namespace Quillaro {

void WinScreenPresenter::OnViewReady() {
    GameScreenPresenter::OnViewReady();
    View->BtnClaim->OnClick.Subscribe(
        *this, [this] { ads->ShowRewardedAd(*this, RewardPlacement::X3Reward, [this] { PayBonus(); }); });
    OnClickAfterAd(*View->BtnNo, [this] { GoTo<EndGameState>(); });
}

Task<> WinScreenPresenter::BindData() {
    View->BtnClaim->Object().SetActive(true);
    Pay(GameConfig::CoinReward);
    return {};
}

void WinScreenPresenter::PayBonus() {
    SceneObject& claim = View->BtnClaim->Object();
    // The visible button is the mark that the bonus is still due, so a repeated reward callback
    // pays nothing.
    if (!claim.IsActiveSelf())
        return;
    claim.SetActive(false);
    // Comes on top of the reward already paid, which makes four times `CoinReward` in all.
    Pay(GameConfig::CoinReward * 3);
}

void WinScreenPresenter::Pay(int coins) {
    common->AddCoin(coins, View->CoinTransform);
    sound.PlaySound(SoundStaticValue::FillMoney);
}

} // namespace Quillaro

template const Engine::TypeInfo& Engine::TypeOf<Quillaro::WinScreenPresenter>();

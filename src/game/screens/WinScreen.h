#pragma once

#include "game/screens/GameScreen.h"
#include "game/services/QuillaroSoundService.h"

namespace Quillaro {

class WinScreenView final : public GameScreenView {
public:
    /// Where the coins start their flight.
    Ref<RectTransform> CoinTransform;
    Ref<Button> BtnClaim;
    Ref<Button> BtnNo;

    DESCRIBE(WinScreenView, (GameScreenView), CoinTransform, BtnClaim, BtnNo)
};

/// Pays the level's reward, and three times as much again for a rewarded ad.
class WinScreenPresenter final : public GameScreenPresenter<WinScreenView> {
public:
    WinScreenPresenter(SignalBus& signalBus, QuillaroSoundService& sound)
        : GameScreenPresenter(signalBus, InterPlacement::Win), sound(sound) {}

    Task<> BindData() override;

private:
    void OnViewReady() override;
    void PayBonus();
    void Pay(int coins);

    QuillaroSoundService& sound;

    DESCRIBE(WinScreenPresenter, (GameScreenPresenter))
    ATTRIBUTES(WinScreenPresenter, ScreenInfoAttribute("WinScreenView"))
};

} // namespace Quillaro

// Described once, in WinScreen.cpp, rather than in every file that opens the screen.
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::WinScreenPresenter>();

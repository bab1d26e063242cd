/*
 * Passes sounds on to the shared audio service and picks the music from the screen that was shown.
 * Each `ScreenShowSignal` leads to `PlayTheme`, which compares the wanted theme with the one
 * recorded in `GameData` and acts only on a change. Playing or stopping sounds leaves that record
 * as it is.
 */
#include "game/services/QuillaroSoundService.h"

#include "foundation/sound/AudioService.h"
#include "game/config/GameConstants.h"
#include "screenflow/ScreenSignals.h"
#include "screenflow/presenters/IScreenPresenter.h"

namespace Quillaro {

QuillaroSoundService::QuillaroSoundService(SignalBus& signalBus, GameData& gameData, KandrelSoundServices& music)
    : gameData(gameData), music(music) {
    signalBus.Subscribe<ScreenShowSignal>(*this, [this](const ScreenShowSignal& signal) {
        const IScreenPresenter& screen = *signal.ScreenPresenter;
        PlayTheme(ShortNameOf(typeid(screen)) == ScreenStaticValue::HomeScreen ? MusicStatus::Home : MusicStatus::Play);
    });
}

void QuillaroSoundService::PlaySound(const std::string& key, bool isLoop) {
    AudioService::Instance().PlaySound(key, isLoop);
}

void QuillaroSoundService::StopSound() {
    AudioService::Instance().StopAllSound();
}

void QuillaroSoundService::PlayTheme(MusicStatus theme) {
    // Going from one screen to another outside home asks for the same theme, and must not start
    // the track over.
    if (gameData.MusicStatus == theme)
        return;
    music.PlayMusic(theme == MusicStatus::Home ? SoundStaticValue::BgHome : SoundStaticValue::BgInGame);
    gameData.SetMusicStatus(theme);
}

} // namespace Quillaro

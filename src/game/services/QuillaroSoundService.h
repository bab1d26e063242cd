#pragma once

#include "engine/di/SignalBus.h"
#include "game/data/GameData.h"
#include "template/feedback/KandrelSoundServices.h"

namespace Quillaro {

namespace SoundStaticValue {
inline constexpr const char* BgHome = "BGM_Home";
inline constexpr const char* BgInGame = "BGM_Ingame";
inline constexpr const char* FlipBook = "FlipBook";
inline constexpr const char* TakeItemOn = "TakeItemOn";
inline constexpr const char* DragSucceed = "DragSucceed";
inline constexpr const char* Tap = "Tap";
inline constexpr const char* ChooseMakeUp = "ChooseMakeUp";
inline constexpr const char* MakeUp = "MakeUp";
inline constexpr const char* OpenLipstick = "OpenLipstick";
inline constexpr const char* CloseLipstick = "CloseLipstick";
inline constexpr const char* FaceCream = "FaceCream";
inline constexpr const char* Cleaner = "Cleaner";
inline constexpr const char* FillMoney = "FillMoney";
inline constexpr const char* MakeDollToBook = "MakeDollToBook";
inline constexpr const char* WriteDiary = "WriteDiary";
} // namespace SoundStaticValue

/// Plays the game's sounds, and keeps the music in step with the screens: one theme at home, another everywhere else.
class QuillaroSoundService final : public Owner {
public:
    QuillaroSoundService(SignalBus& signalBus, GameData& gameData, KandrelSoundServices& music);

    void PlaySound(const std::string& key, bool isLoop = false);
    /// Stops every sound but the music.
    void StopSound();

private:
    void PlayTheme(MusicStatus theme);

    GameData& gameData;
    KandrelSoundServices& music;
};

} // namespace Quillaro

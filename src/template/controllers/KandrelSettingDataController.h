/*
 * Reads and changes the player's sound, music, vibration and flashlight settings. Sound and music
 * are levels kept in the shared `SoundSetting`, while the other two are plain flags in the
 * player's record. Nothing here saves the record.
 */
#pragma once

#include <algorithm>

#include "foundation/sound/SoundSetting.h"
#include "template/records/KandrelRecords.h"

namespace Kandrel {

/// The player's switches. The audio service follows the sound and music levels, which run from 0 to 1.
class KandrelSettingDataController final : public IKandrelControllerData {
public:
    KandrelSettingDataController(KandrelUserSettingData& data, SoundSetting& sound) : data(data), sound(sound) {}

    float SoundValue() const { return sound.SoundValue.Value(); }
    // On and off are derived from the level, with no flag of their own, so setting the level to 0
    // also switches sound off.
    bool IsSoundOn() const { return SoundValue() > 0; }
    void SetSoundValue(float value) { sound.SoundValue.Set(std::clamp(value, 0.f, 1.f)); }
    // Switching back on goes to full level: a level of 0.4 that is turned off and on again comes
    // back as 1.
    void SetSoundOnOff() { SetSoundValue(IsSoundOn() ? 0 : 1); }

    float MusicValue() const { return sound.MusicValue.Value(); }
    bool IsMusicOn() const { return MusicValue() > 0; }
    void SetMusicValue(float value) { sound.MusicValue.Set(std::clamp(value, 0.f, 1.f)); }
    void SetMusicOnOff() { SetMusicValue(IsMusicOn() ? 0 : 1); }

    bool IsVibrationOn() const { return data.IsVibrationEnable; }
    void SetVibrationOnOff() { data.IsVibrationEnable = !data.IsVibrationEnable; }

    bool IsFlashLightOn() const { return data.IsFlashLightEnable; }
    void SetFlashLightOnOff() { data.IsFlashLightEnable = !data.IsFlashLightEnable; }

private:
    KandrelUserSettingData& data;
    SoundSetting& sound;

    DESCRIBE(KandrelSettingDataController, (IKandrelControllerData))
};

} // namespace Kandrel

/*
 * Puts the player's vibration setting between the game and the haptics library. Callers need only
 * the interface; the implementation asks the setting at each call rather than remembering it, and
 * while vibration is off a call simply returns, so callers need no check of their own.
 */
#pragma once

#include "platform/sdk/IHapticsSdk.h"
#include "template/controllers/KandrelSettingDataController.h"

namespace Kandrel {

using VibrationPresetType = Platform::HapticPreset;

class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    virtual void PlayPresetType(VibrationPresetType vibrationPresetType) = 0;
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
};

/// Vibrates only while the player's vibration switch is on.
class KandrelVibrationService final : public IVibrationService {
public:
    KandrelVibrationService(KandrelSettingDataController& settings, Platform::IHapticsSdk& haptics)
        : settings(settings), haptics(haptics) {}

    void PlayPresetType(VibrationPresetType vibrationPresetType) override {
        if (!settings.IsVibrationOn())
            return;
        // The range check relies on the order of the enum, with None lowest and SoftImpact
        // highest. It comes after the switch, so a bad value throws only while vibration is on.
        if (vibrationPresetType < VibrationPresetType::None || vibrationPresetType > VibrationPresetType::SoftImpact)
            throw std::invalid_argument("vibrationPresetType is out of range");
        haptics.PlayPreset(vibrationPresetType);
    }
    void PlayEmphasis(float amplitude, float frequency) override {
        if (settings.IsVibrationOn())
            haptics.PlayEmphasis(amplitude, frequency);
    }
    void PlayConstant(float amplitude, float frequency, float duration) override {
        if (settings.IsVibrationOn())
            haptics.PlayConstant(amplitude, frequency, duration);
    }

private:
    KandrelSettingDataController& settings;
    Platform::IHapticsSdk& haptics;

    DESCRIBE(KandrelVibrationService, (IVibrationService))
};

} // namespace Kandrel

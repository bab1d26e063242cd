#pragma once

namespace Platform {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The vibration motor. Amplitudes and frequencies run from 0 to 1; a new pattern replaces the one that is playing.
class IHapticsSdk {
public:
    virtual ~IHapticsSdk() = default;

    virtual void PlayPreset(HapticPreset preset) = 0;
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
    virtual void PlayConstant(float amplitude, float frequency, float seconds) = 0;
};

} // namespace Platform

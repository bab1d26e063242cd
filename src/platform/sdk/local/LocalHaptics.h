#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/Describe.h"
#include "platform/sdk/IHapticsSdk.h"

namespace Platform {

/// A desktop has no motor: this remembers what one would have been told last.
class LocalHaptics final : public IHapticsSdk {
public:
    struct Pattern {
        HapticPreset preset = HapticPreset::None;
        float amplitude = 0;
        float frequency = 0;
        /// Zero for a preset or an emphasis.
        float seconds = 0;

        bool operator==(const Pattern&) const = default;
    };

    void PlayPreset(HapticPreset preset) override { last = Pattern{preset}; }
    void PlayEmphasis(float amplitude, float frequency) override { PlayConstant(amplitude, frequency, 0); }
    void PlayConstant(float amplitude, float frequency, float seconds) override {
        last = Pattern{HapticPreset::None, std::clamp(amplitude, 0.f, 1.f), std::clamp(frequency, 0.f, 1.f), seconds};
    }

    const std::optional<Pattern>& Last() const { return last; }

private:
    std::optional<Pattern> last;

    DESCRIBE(LocalHaptics, (IHapticsSdk))
};

} // namespace Platform

#pragma once

namespace Brevant {

struct ApplicationPauseSignal {
    /// True when the app goes to the background, false when it returns.
    bool PauseStatus = false;
};

struct ApplicationQuitSignal {};

struct UpdateTimeAfterFocusSignal {
    /// Seconds spent in the background.
    double MinimizeTime = 0;
};

} // namespace Brevant

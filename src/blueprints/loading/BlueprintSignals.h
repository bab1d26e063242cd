#pragma once

#include "blueprints/Prelude.h"

namespace Rowvane {

/// A signal that a progress bar can follow.
template <class Signal>
concept IProgressPercent = requires(const Signal signal) {
    /// From 0 to 1, and 1 means done.
    { signal.Percent() } -> std::same_as<float>;
};

/// How far getting the tables' texts has come.
struct LoadBlueprintDataProgressSignal {
    float percent = 0;

    float Percent() const { return percent; }
};

/// How many tables have been read. One that fails or is skipped is never counted.
struct ReadBlueprintProgressSignal {
    int MaxBlueprint = 0;
    int CurrentProgress = 0;

    float Percent() const {
        return MaxBlueprint > 0 ? static_cast<float>(CurrentProgress) / static_cast<float>(MaxBlueprint) : 1;
    }
};

/// Every table's read has ended.
struct LoadBlueprintDataSucceedSignal {};

} // namespace Rowvane

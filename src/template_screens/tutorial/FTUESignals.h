#pragma once

#include <string>

#include "template/Prelude.h"

namespace Kandrel {

/// A signal that names the tutorial step it is about.
struct IHaveStepId {
    std::string StepId;
};

/// Asks the tutorial to start a step.
struct FTUETriggerSignal {
    explicit FTUETriggerSignal(std::string stepId) : StepId(std::move(stepId)) {}

    std::string StepId;
};

/// The step's highlighted button, or the overlay's complete button, was pressed.
struct FTUEButtonClickSignal : IHaveStepId {
    FTUEButtonClickSignal(std::string buttonId, std::string stepId)
        : IHaveStepId{std::move(stepId)}, ButtonId(std::move(buttonId)) {}

    /// The highlighted button's object name.
    std::string ButtonId;
};

/// A game's code did what the step asked for.
struct FTUEDoActionSignal : IHaveStepId {
    explicit FTUEDoActionSignal(std::string stepId) : IHaveStepId{std::move(stepId)} {}
};

} // namespace Kandrel

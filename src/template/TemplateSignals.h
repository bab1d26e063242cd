#pragma once

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "template/Prelude.h"

namespace Kandrel {

struct LevelStartedSignal {
    int Level = 0;
};

struct LevelEndedSignal {
    int Level = 0;
    bool IsWin = false;
    int Time = 0;
    std::optional<OrderedMap<std::string, int>> CurrentIdToValue;
};

struct LevelSkippedSignal {
    int Level = 0;
    int Time = 0;
};

/// `FinalValue - Amount` is the balance before the change; `FinalValue` is what was asked for, before the cap.
struct UpdateCurrencySignal {
    std::string Id;
    int Amount = 0;
    int FinalValue = 0;
};

struct TutorialCompletionSignal {
    bool Success = false;
    std::string TutorialId;
};

struct KandrelUnlockBuildingSignal {
    bool IsUnlockSuccess = false;
};

struct ScaleDecoration2DItem {
    float WidthScale = 0;
    float HeightScale = 0;
};

struct BuildingOnMouseDownSignal {};
struct BuildingSignal {};

} // namespace Kandrel

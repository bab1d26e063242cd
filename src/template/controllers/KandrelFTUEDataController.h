#pragma once

#include <algorithm>

#include "template/records/KandrelRecords.h"
#include "template/tables/KandrelBlueprints.h"

namespace Kandrel {

/// Remembers the finished tutorial steps.
class KandrelFTUEDataController final : public IKandrelControllerData {
public:
    KandrelFTUEDataController(KandrelFTUEData& data, KandrelFTUEBlueprint& steps) : data(data), steps(steps) {}

    bool IsFinishedStep(const std::string& stepId) const { return std::ranges::count(data.FinishedStep, stepId) > 0; }

    /// Also completes every step that this one lists before it, directly or through others.
    void CompleteStep(const std::string& stepId) {
        if (IsFinishedStep(stepId))
            return;
        data.FinishedStep.push_back(stepId);
        for (const std::string& previous : steps.GetDataById(stepId).PreviousSteps)
            CompleteStep(previous);
    }

private:
    KandrelFTUEData& data;
    const KandrelFTUEBlueprint& steps;

    DESCRIBE(KandrelFTUEDataController, (IKandrelControllerData))
};

} // namespace Kandrel

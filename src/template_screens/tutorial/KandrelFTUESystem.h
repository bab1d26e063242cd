#pragma once

#include "template/controllers/KandrelFTUEDataController.h"
#include "template_screens/tutorial/FTUEConditions.h"
#include "template_screens/tutorial/FTUESignals.h"
#include "template_screens/tutorial/KandrelFTUEController.h"

namespace Kandrel {

/// Runs the tutorial steps of the table: starts a step when it is asked for and can start, records it when its button
/// is pressed or its action is done, and goes on to the next. One step at a time is active.
class KandrelFTUESystem final : public Owner, public IInitializable {
public:
    using ObjectSet = KandrelFTUEController::ObjectSet;

    /// Throws for two conditions of one id.
    KandrelFTUESystem(SignalBus& signalBus, KandrelFTUEDataController& ftueData, KandrelFTUEBlueprint& ftueBlueprint,
                      KandrelFTUEController& ftueController, IScreenManager& screenManager,
                      std::vector<IFtueCondition*> conditions);

    void Initialize() override;

    void OnTriggerFTUE(const FTUETriggerSignal& signal);
    void OnFTUEStepFinishedHandler(const IHaveStepId& signal);
    /// Whether the step is unfinished, its required steps are finished and its conditions hold.
    bool IsFTUEActiveAble(const std::string& stepId);

    /// Shown once the step is finished or can start.
    void RegisterEnableObjectToStepId(Ref<SceneObject> object, const std::string& stepId);
    /// Shown only while the step runs.
    void RegisterDisableObjectToStepId(Ref<SceneObject> object, const std::string& stepId);

    /// Whether a step that belongs on this screen can start now.
    bool IsAnyFtueActive(const IScreenPresenter& presenter);
    /// For the screen on top.
    bool IsAnyFtueActive();

    const std::unordered_map<std::string, IFtueCondition*>& IDToFtueConditions() const { return idToFtueConditions; }

private:
    const ObjectSet& EnableObjects(const std::string& stepId) { return stepIdToEnableObjects[stepId]; }
    const ObjectSet& DisableObjects(const std::string& stepId) { return stepIdToDisableObjects[stepId]; }

    SignalBus& signalBus;
    KandrelFTUEDataController& ftueData;
    KandrelFTUEBlueprint& ftueBlueprint;
    KandrelFTUEController& ftueController;
    IScreenManager& screenManager;
    std::unordered_map<std::string, IFtueCondition*> idToFtueConditions;
    std::unordered_map<std::string, ObjectSet> stepIdToEnableObjects;
    std::unordered_map<std::string, ObjectSet> stepIdToDisableObjects;

    DESCRIBE(KandrelFTUESystem, (IInitializable))
};

} // namespace Kandrel

/*
 * Decides which tutorial step may run and moves from one to the next. A trigger signal is checked
 * against the saved progress, the required steps and the row's conditions, and a step that passes
 * is handed to the controller for highlighting. A button click or a done action comes back as a
 * finish signal, which records the step and triggers its successor. Objects registered for a step
 * are shown or hidden along the way.
 */
#include "template_screens/tutorial/KandrelFTUESystem.h"

namespace Kandrel {
namespace {

void AddOnce(KandrelFTUESystem::ObjectSet& set, Ref<SceneObject> object) {
    if (std::ranges::find(set, object) == set.end())
        set.push_back(std::move(object));
}

/// Objects that have been destroyed since are passed over.
void SetActive(const KandrelFTUESystem::ObjectSet& set, bool active) {
    for (const Ref<SceneObject>& object : set) {
        if (object)
            object->SetActive(active);
    }
}

} // namespace

KandrelFTUESystem::KandrelFTUESystem(SignalBus& signalBus, KandrelFTUEDataController& ftueData,
                                     KandrelFTUEBlueprint& ftueBlueprint, KandrelFTUEController& ftueController,
                                     IScreenManager& screenManager, std::vector<IFtueCondition*> conditions)
    : signalBus(signalBus), ftueData(ftueData), ftueBlueprint(ftueBlueprint), ftueController(ftueController),
      screenManager(screenManager) {
    // The system keeps plain pointers, so the conditions must outlive it.
    for (IFtueCondition* condition : conditions) {
        if (!idToFtueConditions.emplace(condition->Id(), condition).second)
            throw std::invalid_argument("Two tutorial conditions have the id " + condition->Id());
    }
}

void KandrelFTUESystem::Initialize() {
    signalBus.Subscribe<FTUETriggerSignal>(*this, &KandrelFTUESystem::OnTriggerFTUE);
    signalBus.Subscribe<FTUEButtonClickSignal>(*this, &KandrelFTUESystem::OnFTUEStepFinishedHandler);
    signalBus.Subscribe<FTUEDoActionSignal>(*this, &KandrelFTUESystem::OnFTUEStepFinishedHandler);
}

bool KandrelFTUESystem::IsFTUEActiveAble(const std::string& stepId) {
    if (ftueData.IsFinishedStep(stepId))
        return false;
    const KandrelFTUERecord& row = ftueBlueprint.GetDataById(stepId);
    // An empty list passes, here and for the conditions below, so an unfinished step without
    // requirements can start at once.
    if (!std::ranges::all_of(row.RequireTriggerComplete,
                             [&](const std::string& required) { return ftueData.IsFinishedStep(required); }))
        return false;
    return std::ranges::all_of(row.GetRequireCondition(), [&](const RequireCondition& condition) {
        const auto found = idToFtueConditions.find(condition.RequireId);
        // Reached only if the conditions before it hold, since `all_of` stops at the first that
        // fails.
        if (found == idToFtueConditions.end())
            throw std::out_of_range("There is no tutorial condition " + condition.RequireId);
        return found->second->IsPassedCondition(condition.ConditionDetail);
    });
}

void KandrelFTUESystem::OnTriggerFTUE(const FTUETriggerSignal& signal) {
    // A trigger that comes while another step is active is dropped, not queued.
    if (signal.StepId.empty() || ftueController.ThereIsFTUEActive())
        return;
    if (IsFTUEActiveAble(signal.StepId)) {
        SetActive(EnableObjects(signal.StepId), true);
        ftueController.DoActiveFTUE(signal.StepId, DisableObjects(signal.StepId));
    } else {
        // The step cannot start: its objects stay visible if it is already finished and are hidden
        // if it is still blocked.
        SetActive(EnableObjects(signal.StepId), ftueData.IsFinishedStep(signal.StepId));
    }
}

void KandrelFTUESystem::OnFTUEStepFinishedHandler(const IHaveStepId& signal) {
    // Copied: the handlers below may fire signals of their own.
    const std::string stepId = signal.StepId;
    // Recorded before the next step is triggered, because that step may require this one. The
    // controller must also let go of this step first, or `OnTriggerFTUE` would ignore the next as
    // long as one is active.
    ftueData.CompleteStep(stepId);
    SetActive(DisableObjects(stepId), false);
    ftueController.DoDeactiveFTUE(stepId);
    if (const std::string next = ftueBlueprint.GetDataById(stepId).NextStepId; !next.empty())
        OnTriggerFTUE(FTUETriggerSignal(next));
}

void KandrelFTUESystem::RegisterEnableObjectToStepId(Ref<SceneObject> object, const std::string& stepId) {
    // Sets the state as of registration; later changes come with a trigger for the step.
    object->SetActive(ftueData.IsFinishedStep(stepId) || IsFTUEActiveAble(stepId));
    AddOnce(stepIdToEnableObjects[stepId], std::move(object));
}

void KandrelFTUESystem::RegisterDisableObjectToStepId(Ref<SceneObject> object, const std::string& stepId) {
    // Hidden until `DoActiveFTUE` shows it; finishing the step hides it again.
    object->SetActive(false);
    AddOnce(stepIdToDisableObjects[stepId], std::move(object));
}

bool KandrelFTUESystem::IsAnyFtueActive(const IScreenPresenter& presenter) {
    const std::string& screen = presenter.Type().name;
    return std::ranges::any_of(ftueBlueprint, [&](const auto& entry) {
        // A running step still counts while its conditions hold, as it is not finished yet.
        // `EnableTrigger` plays no part.
        return entry.second.ScreenLocation == screen && IsFTUEActiveAble(entry.first);
    });
}

bool KandrelFTUESystem::IsAnyFtueActive() {
    const Ref<IScreenPresenter> top = screenManager.CurrentActiveScreen().Value();
    return top && IsAnyFtueActive(*top);
}

} // namespace Kandrel

/*
 * Carries an action from `Execute` through an optional delay and `OnStart` to `Action`, and at
 * last to `Complete`. Timeline and tween actions override only `Action` and tie their completion
 * to `execution`. Disposing resets that scope, so a callback that comes late does not complete the
 * action again.
 */
#include "screenflow/queue/QueueActions.h"

namespace Brevant {

void BaseQueueAction::Execute() {
    OnExecute.Fire(*this);
    isExecuting = true;
    // A delay of 0 or less, such as the initial -1, starts the action within this call.
    if (delay > 0)
        After(execution, delay, [this] { Begin(); });
    else
        Begin();
}

// Completing makes the queue let go of the action, so these two hold it until they return.

void BaseQueueAction::Begin() {
    const auto self = weak_from_this().lock();
    try {
        OnStart.Fire(*this);
        // A subscriber of `OnStart` may already have completed the action; disposing it cleared
        // the flag, and `Action` must not follow.
        if (isExecuting)
            Action();
    } catch (...) {
        Log::Exception(std::current_exception(), actionId);
        Complete();
    }
}

void BaseQueueAction::Complete() {
    const auto self = weak_from_this().lock();
    // Raised before `Dispose`, which clears the subscribers.
    OnComplete.Fire(*this);
    Dispose();
}

void BaseQueueAction::CompleteAfter(const Task<>& work) {
    work.WhenDone(execution, [this] { Complete(); });
}

void BaseQueueAction::Dispose() {
    isExecuting = false;
    execution.Reset();
    OnExecute.Clear();
    OnStart.Clear();
    OnComplete.Clear();
    // The pool is forgotten before the call, so a nested `Dispose` cannot hand the action back
    // twice.
    if (IQueueActionPool* home = std::exchange(pool, nullptr))
        home->Despawn(*this);
}

IGameQueueAction& BaseQueueAction::SetState(std::any value) {
    state = std::move(value);
    return *this;
}

IGameQueueAction& BaseQueueAction::SetDelay(float time) {
    delay = time;
    return *this;
}

IGameQueueAction& BaseQueueAction::SetDependActions(std::vector<std::string> ids) {
    dependActions = std::move(ids);
    return *this;
}

void BaseQueueAction::OnSpawned(IQueueActionPool& from, std::string id, std::string at) {
    pool = &from;
    actionId = std::move(id);
    location = std::move(at);
    isExecuting = false;
    SetState({}).SetDelay(-1).SetDependActions({});
}

void PlayTimelineQueueAction::Action() {
    if (!timeline)
        return Complete();
    // Whichever signal comes first disposes the action, which also ends the other subscription.
    timeline->Stopped.Subscribe(execution, [this] { Complete(); });
    timeline->Interrupted.Subscribe(execution, [this] { Complete(); });
    timeline->Play();
}

PlayTweenQueueAction::PlayTweenQueueAction(Tween tween, std::string actionId, std::string location)
    : BaseQueueAction(std::move(actionId), std::move(location)), tween(std::move(tween)) {
    this->tween.Pause();
}

void PlayTweenQueueAction::Action() {
    // Its task, unlike its callbacks, also ends when its owner or its target dies.
    CompleteAfter(tween.OnComplete({}).OnKill({}).AsTask());
    tween.Resume();
}

} // namespace Brevant

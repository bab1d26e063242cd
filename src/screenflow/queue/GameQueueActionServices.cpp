/*
 * Runs queued actions one by one for the screen on top. A change of screen, or an insert for that
 * screen while nothing is being dequeued, schedules `Dequeue` for the next frame. It picks the
 * first action whose dependencies are complete, and that action's completion calls `Dequeue`
 * again. The set of incomplete ids spans all locations, so an action can wait for one that is
 * queued at another screen.
 */
#include "screenflow/queue/GameQueueActionServices.h"

namespace Brevant {
namespace {

void InsertAt(std::vector<QueueAction>& queue, QueueAction action, int index) {
    queue.insert(index >= 0 && index < std::ssize(queue) ? queue.begin() + index : queue.end(), std::move(action));
}

} // namespace

GameQueueActionServices::GameQueueActionServices(IScreenManager& screenManager) : screenManager(screenManager) {
    screenManager.CurrentActiveScreen().Subscribe(*this, &GameQueueActionServices::OnStartAtLocation);
}

void GameQueueActionServices::OnStartAtLocation(const Ref<IScreenPresenter>& currentScreen) {
    curLocation = currentScreen ? currentScreen->ScreenId() : "";
    Queue& queue = queueActions[curLocation];
    // Set before the wait for the next frame, so that more inserts in this frame do not schedule a
    // second `Dequeue`.
    isDequeuing = !queue.empty();
    if (isDequeuing)
        NextFrame().WhenDone(*this, [this, &queue] { Dequeue(queue); });
}

bool GameQueueActionServices::Insert(const std::string& location, QueueAction action, int index) {
    Queue& queue = queueActions[location];
    const auto namesake = std::ranges::find(queue, action->ActionId(), &IGameQueueAction::ActionId);
    if (namesake != queue.end()) {
        // With [A, B], a new B at index -1 gets place 1: the old B is erased and the new one goes
        // in behind A.
        const int place = index < 0 ? static_cast<int>(namesake - queue.begin()) : index;
        queue.erase(namesake);
        InsertAt(queue, std::move(action), place);
        return false;
    }

    trackUnCompleteActions.insert(action->ActionId());
    InsertAt(queue, std::move(action), index);
    if (location == curLocation && !isDequeuing)
        OnStartAtLocation(screenManager.CurrentActiveScreen().Value());
    return true;
}

bool GameQueueActionServices::Remove(const IGameQueueAction& action) {
    // The id is copied because the erased entry may have been the last owner of `action`.
    return std::erase_if(queueActions[action.Location()],
                         [id = action.ActionId()](const QueueAction& queued) { return queued->ActionId() == id; }) > 0;
}

// The index counts after the removal: in [A, B, C], moving A to 1 gives [B, A, C].
void GameQueueActionServices::UpdateIndexInQueue(QueueAction action, int index) {
    if (Remove(*action))
        InsertAt(queueActions[action->Location()], action, index);
}

void GameQueueActionServices::Dequeue(Queue& listAction) {
    if (listAction.empty()) {
        isDequeuing = false;
        return;
    }
    const auto isHere = [this](const QueueAction& action) { return action->Location() == curLocation; };
    // An action disposed without completing raises no `OnComplete`; left in the list, it could go
    // on blocking its location.
    std::erase_if(running, [](const QueueAction& action) { return !action->IsExecuting(); });
    if (std::ranges::any_of(running, isHere))
        return;
    const auto next = std::ranges::find_if(
        listAction, [&](const QueueAction& action) { return isHere(action) && CheckAllDependActionComplete(*action); });
    if (next != listAction.end())
        Run(*next, listAction);
}

// Holds the action by value, since the queue's own pointer is erased while `Execute` is still
// running.
void GameQueueActionServices::Run(QueueAction action, Queue& listAction) {
    // Compares addresses, not ids: a newer action with the same id, queued in the meantime, must
    // stay.
    const auto takeOut = [](Queue& queue, const IGameQueueAction& which) {
        std::erase_if(queue, [&](const QueueAction& queued) { return queued.get() == &which; });
    };
    action->OnStart.Subscribe(*this,
                              [takeOut, &listAction](IGameQueueAction& started) { takeOut(listAction, started); });
    action->OnComplete.Subscribe(*this, [this, takeOut, &listAction](IGameQueueAction& completed) {
        trackUnCompleteActions.erase(completed.ActionId());
        // An action completed during its delay has not raised `OnStart`, so it is still in the
        // queue here.
        takeOut(listAction, completed);
        takeOut(running, completed);
        Dequeue(listAction);
    });
    running.push_back(action);
    action->Execute();
}

// An id that was not inserted counts as complete, so it holds nothing back.
bool GameQueueActionServices::CheckAllDependActionComplete(const IGameQueueAction& action) const {
    return std::ranges::none_of(action.DependActions(),
                                [this](const std::string& id) { return trackUnCompleteActions.contains(id); });
}

} // namespace Brevant

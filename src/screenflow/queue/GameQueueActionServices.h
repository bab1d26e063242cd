#pragma once

#include "screenflow/manager/IScreenManager.h"
#include "screenflow/queue/IGameQueueAction.h"

namespace Brevant {

/// Keeps a queue of actions for each screen id, and runs them one at a time while that screen is on top. The empty id
/// stands for no screen. An index outside a queue means its end.
class GameQueueActionServices final : public Owner, public Ambient<GameQueueActionServices> {
public:
    explicit GameQueueActionServices(IScreenManager& screenManager);

    static GameQueueActionServices& Instance() { return Current(); }

    /// False when the action took the place of a queued one with its id; a negative index then keeps that place.
    bool Insert(const std::string& location, QueueAction action, int index = -1);
    bool Append(const QueueAction& action) { return Insert(action->Location(), action); }
    bool Append(const std::string& location, QueueAction action) { return Insert(location, std::move(action)); }
    bool Remove(const IGameQueueAction& action);
    /// Does nothing for an action that is not queued.
    void UpdateIndexInQueue(QueueAction action, int index);

private:
    using Queue = std::vector<QueueAction>;

    void OnStartAtLocation(const Ref<IScreenPresenter>& currentScreen);
    void Dequeue(Queue& listAction);
    void Run(QueueAction action, Queue& listAction);
    bool CheckAllDependActionComplete(const IGameQueueAction& action) const;

    IScreenManager& screenManager;
    /// No queue is ever erased, so references to them last.
    std::map<std::string, Queue> queueActions;
    /// Executed and not yet complete.
    Queue running;
    std::set<std::string> trackUnCompleteActions;
    bool isDequeuing = false;
    std::string curLocation;

    DESCRIBE(GameQueueActionServices, ())
};

} // namespace Brevant

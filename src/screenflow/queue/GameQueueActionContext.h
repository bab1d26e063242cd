#pragma once

#include "screenflow/queue/GameQueueActionServices.h"
#include "screenflow/queue/QueueActions.h"

namespace Brevant {

/// Queues interface work for when a screen is on top. An action can still be set up after it was added: it starts in
/// the next frame at the earliest.
class GameQueueActionContext {
public:
    GameQueueActionContext(GameQueueActionServices& services, IScreenManager& screenManager)
        : services(services), screenManager(screenManager) {}

    /// By default one action for each popup class, over the screen that is on top now.
    template <class TPresenter>
    QueueAction AddScreenToQueueAction(const std::string& actionId = {}, const std::string& location = {}) {
        return Add(MakePopupAction<TPresenter, void>(actionId, location));
    }
    template <class TPresenter, class TModel = typename TPresenter::ModelType>
    QueueAction AddScreenToQueueAction(std::type_identity_t<TModel> model, const std::string& actionId = {},
                                       const std::string& location = {}) {
        const QueueAction action = MakePopupAction<TPresenter, TModel>(actionId, location);
        action->SetState(std::move(model));
        return Add(action);
    }

    QueueAction AddTimelineToQueueAction(Ref<TimelinePlayer> timeline, std::string actionId, std::string location) {
        return Add(
            std::make_shared<PlayTimelineQueueAction>(std::move(timeline), std::move(actionId), std::move(location)));
    }
    QueueAction AddTweenToQueueAction(Tween tween, std::string actionId, std::string location) {
        return Add(std::make_shared<PlayTweenQueueAction>(std::move(tween), std::move(actionId), std::move(location)));
    }
    /// Without `autoHandleComplete` the caller must call `Complete`, or the location's queue stands still.
    QueueAction AddCommonActionToQueueAction(std::function<void(IGameQueueAction&)> action, std::string actionId,
                                             std::string location, bool autoHandleComplete = true) {
        const auto common = std::make_shared<BaseQueueAction>(std::move(actionId), std::move(location));
        common->OnStart.Subscribe(*common, [action = std::move(action), autoHandleComplete](IGameQueueAction& started) {
            if (action)
                action(started);
            if (autoHandleComplete)
                started.Complete();
        });
        return Add(common);
    }

    /// `location`, or when that is empty the id of the screen on top.
    std::string GetCurrentLocation(const std::string& location = {}) const {
        const Ref<IScreenPresenter>& current = screenManager.CurrentActiveScreen().Value();
        return location.empty() && current ? current->ScreenId() : location;
    }

    /// Moves the action to that place in its queue.
    QueueAction SetPriority(QueueAction action, int priority) {
        services.UpdateIndexInQueue(action, priority);
        return action;
    }

private:
    template <class TPresenter, class TModel>
    QueueAction MakePopupAction(const std::string& actionId, const std::string& location) const {
        return std::make_shared<ShowPopupQueueAction<TPresenter, TModel>>(
            screenManager, actionId.empty() ? "ShowScreen_" + ShortNameOf(typeid(TPresenter)) : actionId,
            GetCurrentLocation(location));
    }

    QueueAction Add(QueueAction action) {
        services.Append(action);
        return action;
    }

    GameQueueActionServices& services;
    IScreenManager& screenManager;

    DESCRIBE(GameQueueActionContext, ())
};

} // namespace Brevant

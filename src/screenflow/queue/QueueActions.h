#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/Tween.h"
#include "screenflow/manager/IScreenManager.h"
#include "screenflow/queue/IGameQueueAction.h"

namespace Brevant {

/// An action that only raises `OnStart`; somebody else completes it.
class BaseQueueAction : public Owner, public IGameQueueAction, public std::enable_shared_from_this<BaseQueueAction> {
public:
    BaseQueueAction(std::string actionId, std::string location)
        : actionId(std::move(actionId)), location(std::move(location)) {}

    const std::string& ActionId() const override { return actionId; }
    const std::vector<std::string>& DependActions() const override { return dependActions; }
    const std::string& Location() const override { return location; }
    const std::any& State() const override { return state; }
    float Delay() const override { return delay; }
    bool IsExecuting() const override { return isExecuting; }

    void Execute() override;
    void Complete() override;
    void Dispose() override;

    IGameQueueAction& SetState(std::any value) override;
    IGameQueueAction& SetDelay(float time) override;
    IGameQueueAction& SetDependActions(std::vector<std::string> ids) override;

    void OnSpawned(IQueueActionPool& from, std::string id, std::string at) override;
    void OnDespawned() override { pool = nullptr; }

protected:
    /// What the action does once it has started. If this throws, the action is completed so that the queue goes on.
    virtual void Action() {}
    /// Completes the action when `work` ends, well or badly.
    void CompleteAfter(const Task<>& work);

    /// Ends when the action is disposed.
    Scope execution;

private:
    void Begin();

    std::string actionId;
    std::vector<std::string> dependActions;
    std::string location;
    std::any state;
    float delay = -1;
    bool isExecuting = false;
    IQueueActionPool* pool = nullptr;
};

/// Completes when the timeline stops.
class PlayTimelineQueueAction final : public BaseQueueAction {
public:
    PlayTimelineQueueAction(Ref<TimelinePlayer> timeline, std::string actionId, std::string location)
        : BaseQueueAction(std::move(actionId), std::move(location)), timeline(std::move(timeline)) {}

private:
    void Action() override;

    Ref<TimelinePlayer> timeline;
};

/// Holds the tween until its turn, and completes when it ends. It takes the tween's complete and kill callbacks.
class PlayTweenQueueAction final : public BaseQueueAction {
public:
    PlayTweenQueueAction(Tween tween, std::string actionId, std::string location);

private:
    void Action() override;

    Tween tween;
};

/// Completes when the popup is no longer open, or cannot be opened. With a `TModel`, the model is the action's state.
template <class TPresenter, class TModel = void>
class ShowPopupQueueAction final : public BaseQueueAction {
public:
    ShowPopupQueueAction(IScreenManager& screenManager, std::string actionId, std::string location)
        : BaseQueueAction(std::move(actionId), std::move(location)), screenManager(screenManager) {}

private:
    void Action() override { CompleteAfter(Show()); }

    Task<> Show() {
        Ref<TPresenter> popup;
        if constexpr (std::is_void_v<TModel>)
            popup = co_await screenManager.OpenScreen<TPresenter>();
        else
            popup = co_await screenManager.OpenScreen<TPresenter, TModel>(std::any_cast<TModel>(State()));
        co_await WaitUntil([popup] { return !popup || popup->GetScreenStatus() != ScreenStatus::Opened; });
    }

    IScreenManager& screenManager;
};

} // namespace Brevant

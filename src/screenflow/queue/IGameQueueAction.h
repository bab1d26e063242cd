#pragma once

#include <any>

#include "screenflow/Prelude.h"

namespace Brevant {

class IGameQueueAction;

/// Takes an action back when it is disposed.
class IQueueActionPool {
public:
    virtual ~IQueueActionPool() = default;
    virtual void Despawn(IGameQueueAction& action) = 0;
};

/// Work that waits until a certain screen is on top.
class IGameQueueAction : public IDisposable {
public:
    /// Two actions with one id are the same entry of a queue.
    virtual const std::string& ActionId() const = 0;
    /// The ids of the actions that must complete before this one starts.
    virtual const std::vector<std::string>& DependActions() const = 0;
    /// The id of the screen at which it runs.
    virtual const std::string& Location() const = 0;
    virtual const std::any& State() const = 0;
    /// Seconds between being executed and starting.
    virtual float Delay() const = 0;
    virtual bool IsExecuting() const = 0;

    virtual void Execute() = 0;
    /// Raises `OnComplete` and disposes the action, which drops all subscribers.
    virtual void Complete() = 0;

    virtual IGameQueueAction& SetState(std::any value) = 0;
    virtual IGameQueueAction& SetDelay(float time) = 0;
    virtual IGameQueueAction& SetDependActions(std::vector<std::string> ids) = 0;

    virtual void OnSpawned(IQueueActionPool& from, std::string id, std::string at) = 0;
    virtual void OnDespawned() = 0;

    Event<IGameQueueAction&> OnExecute;
    Event<IGameQueueAction&> OnStart;
    Event<IGameQueueAction&> OnComplete;
};

using QueueAction = std::shared_ptr<IGameQueueAction>;

namespace GameQueueActionParam {
constexpr std::string_view ShowPopupLoginRewardAction = "ShowPopupLoginRewardAction";
constexpr std::string_view PlayFillUpLeagueProgressAction = "PlayFillUpLeagueProgressAction";
constexpr std::string_view PlayLeaderBoardShortCutAction = "PlayLeaderBoardShortCutAction";
constexpr std::string_view PlayNewChestAction = "PlayNewChestAction";
constexpr std::string_view PlayNewStarChestAction = "PlayNewStarChestAction";
constexpr std::string_view FetchClanInfoAction = "FetchClanInfoAction";
constexpr std::string_view CampaignFastForwardUnlock = "CampaignFastForwardUnlock";
constexpr std::string_view MainLocation = "Base:Main";
constexpr std::string_view ClanLocation = "Base:Clan";
} // namespace GameQueueActionParam

} // namespace Brevant

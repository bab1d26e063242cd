/*
 * Plays one timeline at a time and completes a task when it stops or is interrupted. `PlayAnim`
 * records the player, locks input and starts it; `OnAnimComplete` undoes this in turn and then
 * wakes whoever waits. The input locks are counted across the app, because several views may
 * animate together.
 */
#include "screenflow/views/UIScreenTransition.h"

#include "engine/ui/EventSystem.h"

namespace Brevant {
namespace {

struct InputLocks {
    int count = 0;
};

} // namespace

void UIScreenTransition::Awake() {
    Prepare(*introAnimation, "Intro Animation");
    Prepare(*outroAnimation, "Outro animation");
}

void UIScreenTransition::Prepare(TimelinePlayer& player, std::string_view what) {
    player.updateMode = DirectorUpdateMode;
    player.playOnAwake = false;
    player.Stopped.Subscribe(*this, &UIScreenTransition::OnAnimComplete);
    player.Interrupted.Subscribe(*this, &UIScreenTransition::OnAnimComplete);
    if (!player.timeline)
        Log::Warning(fmt::format("{} for {} is not available", what, Object().name));
}

Task<> UIScreenTransition::PlayAnim(TimelinePlayer& player) {
    if (!player.timeline || !player.IsEnabled() || !player.Object().IsActiveInHierarchy() || playing)
        return {};
    playing = player;
    animationTask = {};
    const Task<> task = animationTask.GetTask();
    SetLookInput(false);
    player.Play();
    player.Evaluate(); // The frame may be drawn before the player's first turn.
    return task;
}

void UIScreenTransition::Skip() {
    // A copy is kept because `OnAnimComplete` clears `playing` while the player is being stopped.
    if (const Ref<TimelinePlayer> player = playing) {
        player->SetTime(player->Duration());
        player->Evaluate();
        player->Stop();
    }
}

void UIScreenTransition::OnAnimComplete(TimelinePlayer& player) {
    // Both events of a player lead here, so this lets through only the first from the one that is
    // playing.
    if (playing.TryGet() != &player)
        return;
    playing = {};
    SetLookInput(true);
    // Last, and on a copy: whoever waits may start the next transition.
    CompletionSource(animationTask).SetResult();
}

void UIScreenTransition::SetLookInput(bool value) {
    const bool locks = lockInput && !value;
    // Repeated calls with the same outcome leave the count alone, so each transition holds one
    // lock at most. With two locked, the first release brings the count to 1 and input stays off;
    // the second brings it to 0 and input returns.
    if (std::exchange(holdsLock, locks) == locks)
        return;
    const int holders = PerApp<InputLocks>().count += locks ? 1 : -1;
    if (const Ref<EventSystem> eventSystem = EventSystem::Current())
        eventSystem->SetEnabled(holders == 0);
}

} // namespace Brevant

/*
 * Advances a player in manual mode by the scaled frame time and then reports the player's time to
 * the subscribers of onUpdate. Of creates or finds the helper and links it to the player.
 */
#include "foundation/timeline/TimelinePlayerHelper.h"

#include <cmath>

#include "engine/core/Clock.h"

namespace Brevant {

TimelinePlayerHelper& TimelinePlayerHelper::Of(TimelinePlayer& player) {
    auto& helper = player.Object().GetOrAdd<TimelinePlayerHelper>();
    helper.timelinePlayer = player;
    return helper;
}

void TimelinePlayerHelper::SetTimeScale(float value) {
    timeScale = value;
    // A scale of 1 leaves the mode as it is, so going back to 1 does not end manual mode.
    if (timelinePlayer && std::abs(value - 1) > 0.001f)
        timelinePlayer->updateMode = TimelineUpdateMode::Manual;
}

void TimelinePlayerHelper::Awake() {
    if (!timelinePlayer)
        timelinePlayer = Object().TryGet<TimelinePlayer>();
}

void TimelinePlayerHelper::Update() {
    if (!timelinePlayer)
        return;
    TimelinePlayer& player = *timelinePlayer;
    if (player.updateMode == TimelineUpdateMode::Manual) {
        // Driving a player that has stopped at its end would enter its last clips again, for good.
        const bool hasRunOut = player.GetState() == TimelinePlayer::State::Stopped && player.wrap == WrapMode::None &&
                               timeScale >= 0 && player.Time() >= player.Duration();
        if (!hasRunOut)
            player.Advance(static_cast<double>(Time::DeltaTime()) * timeScale);
    }
    // Fired in other update modes and after running out too, since end-time watches depend on it.
    onUpdate.Fire(player.Time());
}

} // namespace Brevant

#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "foundation/Prelude.h"

namespace Brevant {

/// Sits beside a timeline player: drives it while it is in manual mode, and reports its time every frame.
class TimelinePlayerHelper final : public Component {
public:
    /// The helper on the player's object, added if there is none.
    static TimelinePlayerHelper& Of(TimelinePlayer& player);

    float TimeScale() const { return timeScale; }
    /// Anything but 1 puts the player into manual mode.
    void SetTimeScale(float value);

    Ref<TimelinePlayer> timelinePlayer;
    Event<double> onUpdate;
    /// The subscriptions to `onUpdate` that watch for an end time.
    std::vector<Subscription> RegisteredActions;
    double StartTime = 0;
    double EndTime = 0;

private:
    void Awake() override;
    void Update() override;

    float timeScale = 1;

    DESCRIBE(TimelinePlayerHelper, (Component), timelinePlayer, timeScale, StartTime, EndTime)
};

} // namespace Brevant

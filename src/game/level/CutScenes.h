#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "engine/di/SignalBus.h"
#include "game/Prelude.h"

namespace Quillaro {

/// Plays the timeline, and calls `next` when it stops, unless `scope` has ended by then.
void PlayThen(Scope& scope, TimelinePlayer& player, std::function<void()> next);

/// A link in a chain of timelines: it plays when its object becomes active, then hands over and hides itself.
class ChainedTimeline : public Component {
protected:
    void Play(TimelinePlayer& player, std::function<void()> handOver);

private:
    void OnDisable() override { whileActive.Reset(); }

    Scope whileActive;

    DESCRIBE(ChainedTimeline, (Component))
};

/// The links that a `LevelTimelineController` lists for the author.
class BaseTimeline : public ChainedTimeline {
    DESCRIBE(BaseTimeline, (ChainedTimeline))
};

/// Hides `timelineDisable` as it starts, and shows `timelineEnable` when it ends.
class LevelTimeline final : public BaseTimeline {
    void OnEnable() override;

    Ref<SceneObject> timelineDisable;
    Ref<SceneObject> timelineEnable;
    Ref<TimelinePlayer> cutScene;

    DESCRIBE(LevelTimeline, (BaseTimeline), timelineDisable, timelineEnable, cutScene)
};

/// Shows `objActive` when it ends.
class PlayableTimeline final : public ChainedTimeline {
    void OnEnable() override;

    Ref<TimelinePlayer> playableDirector;
    Ref<SceneObject> objActive;

    DESCRIBE(PlayableTimeline, (ChainedTimeline), playableDirector, objActive)
};

/// The last link, which fires `EndSceneSignal`.
class EndCutScene final : public ChainedTimeline {
    void OnEnable() override;

    Ref<TimelinePlayer> endCutScene;
    Injected<SignalBus> signalBus;

    DESCRIBE(EndCutScene, (ChainedTimeline), endCutScene, signalBus)
};

/// Makes a timeline play half as fast again.
class PlayableSpeed final : public Component {
    void Awake() override;

    Ref<TimelinePlayer> playableDirector;

    DESCRIBE(PlayableSpeed, (Component), playableDirector)
};

} // namespace Quillaro

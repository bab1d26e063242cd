#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "engine/di/SignalBus.h"
#include "game/GameSignals.h"
#include "template/controllers/KandrelLevelDataController.h"

namespace Quillaro {

/// Tells one scene from when its object becomes active: the intro, then perhaps a loop that waits for the player, then
/// the end. What ends the wait is kept if it comes during the intro, and ignored once the end has begun.
class StoryDirector : public Component {
public:
    /// Whether the player's tap is due.
    bool IsWaiting() const { return phase == Phase::Waiting && !(EndObject() && EndObject()->IsActiveSelf()); }

    // For the author.
    void ActiveScene() { ShowAll(true); }
    void DisableScene() { ShowAll(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ShowAll(bool shown);

    void PlayEnd();
    void OnEndScene();

    Ref<TimelinePlayer> loop;
    Injected<SignalBus> signalBus;
    /// Ends when the object becomes inactive.
    Scope whileActive;

private:
    enum class Phase { Idle, Intro, Waiting, Ending };

    virtual bool HasLoop() const = 0;
    virtual Ref<SceneObject> EndObject() const = 0;
    /// Called when the end's object has been shown.
    virtual void StartEnd() {}

    void OnIntroStop();
    void InitBoyCharacter();
    void OnChangeGameState(const ChangeGameStateSignal& change);

    Ref<TimelinePlayer> intro;
    Ref<SceneObject> objBoyCharacter;
    Injected<KandrelLevelDataController> levels;
    Phase phase = Phase::Idle;
    bool isEndDue = false;

    DESCRIBE(StoryDirector, (Component), intro, loop, objBoyCharacter, signalBus, levels)
};

/// The whole story of a `LevelTimelineController`'s level. Its end is an `EndCutScene`, shown when the boy has been
/// dressed or by an `ItemPointerDown`.
class LevelTimelineDirector final : public StoryDirector {
    bool HasLoop() const override { return static_cast<bool>(loop); }
    Ref<SceneObject> EndObject() const override { return endCutScene; }

    Ref<SceneObject> endCutScene;

    DESCRIBE(LevelTimelineDirector, (StoryDirector), endCutScene)
};

namespace Timeline {

/// One scene of a `LevelController`'s level. Its end plays when the boy has been dressed or on `PlayEndSignal`.
class SceneDirector final : public StoryDirector {
    void OnEnable() override;
    void ShowAll(bool shown) override;
    bool HasLoop() const override { return isLoop; }
    Ref<SceneObject> EndObject() const override { return end ? &end->Object() : nullptr; }
    void StartEnd() override;

    Ref<TimelinePlayer> end;
    bool isLoop = false;

    DESCRIBE(SceneDirector, (StoryDirector), end, isLoop)
};

} // namespace Timeline
} // namespace Quillaro

/*
 * Lets one timeline lead to the next through its stop event. Each link listens only while its
 * object is active, so one that is hidden midway never hands over.
 */
#include "game/level/CutScenes.h"

#include "game/GameSignals.h"

namespace Quillaro {

void PlayThen(Scope& scope, TimelinePlayer& player, std::function<void()> next) {
    // Subscribed before playing, so that even an immediate stop is heard.
    player.Stopped.Subscribe(scope, std::move(next));
    player.Play();
}

void ChainedTimeline::Play(TimelinePlayer& player, std::function<void()> handOver) {
    PlayThen(whileActive, player, [this, handOver = std::move(handOver)] {
        // Handing over comes first, because hiding the object ends the scope that this callback is
        // subscribed in.
        handOver();
        Object().SetActive(false);
    });
}

void LevelTimeline::OnEnable() {
    if (timelineDisable)
        timelineDisable->SetActive(false);
    Play(*cutScene, [this] { timelineEnable->SetActive(true); });
}

void PlayableTimeline::OnEnable() {
    Play(*playableDirector, [this] { objActive->SetActive(true); });
}

void EndCutScene::OnEnable() {
    Play(*endCutScene, [this] { signalBus->Fire<EndSceneSignal>(); });
}

void PlayableSpeed::Awake() {
    if (playableDirector)
        playableDirector->speed = 1.5f;
}

} // namespace Quillaro

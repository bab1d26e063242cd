/*
 * Moves a scene through its phases: the intro, the wait, the end, and back to idle. Enabling the
 * object starts the intro, and whatever stops or signals follow decide the next step. `PlayEnd` is
 * the one way into the end, and `EndSceneSignal` tells the level that the scene is over.
 * Subscriptions share `whileActive`, so a hidden scene reacts to nothing.
 */
#include "game/level/Directors.h"

#include "game/characters/CharacterViews.h"
#include "game/level/CutScenes.h"
#include "game/states/BoyStates.h"

namespace Quillaro {
namespace {

void Show(const Ref<TimelinePlayer>& player, bool shown) {
    if (player)
        player->Object().SetActive(shown);
}

} // namespace

void StoryDirector::OnEnable() {
    signalBus->Subscribe<ChangeGameStateSignal>(whileActive, std::bind_front(&StoryDirector::OnChangeGameState, this));
    signalBus->Subscribe<InitBoyDataSignal>(whileActive, [this] { InitBoyCharacter(); });
    phase = Phase::Intro;
    isEndDue = false;
    Show(intro, true);
    PlayThen(whileActive, *intro, [this] { OnIntroStop(); });
}

void StoryDirector::OnDisable() {
    whileActive.Reset();
    phase = Phase::Idle;
}

void StoryDirector::ShowAll(bool shown) {
    Show(intro, shown);
    Show(loop, shown);
}

void StoryDirector::OnIntroStop() {
    Show(intro, false);
    phase = Phase::Waiting;
    // If the boy is dressed during the intro, `PlayEnd` notes it in `isEndDue` and returns. The
    // phase is `Waiting` by now, so this second call gets through.
    if (isEndDue) {
        PlayEnd();
    } else if (HasLoop()) {
        Show(loop, true);
        loop->Play();
    } else {
        // With neither a request nor a loop there is nothing to wait for, and the scene finishes
        // without showing its end.
        OnEndScene();
    }
}

void StoryDirector::PlayEnd() {
    // The end builds on the intro's last picture, so it never cuts in.
    isEndDue = true;
    // Leaving `Waiting` below makes a second request return here, so the end starts once.
    if (phase != Phase::Waiting)
        return;
    phase = Phase::Ending;
    Show(loop, false);
    if (!EndObject())
        return OnEndScene();
    EndObject()->SetActive(true);
    StartEnd();
}

void StoryDirector::OnEndScene() {
    phase = Phase::Idle;
    signalBus->Fire<EndSceneSignal>();
}

void StoryDirector::InitBoyCharacter() {
    if (objBoyCharacter) {
        objBoyCharacter->SetActive(true);
        objBoyCharacter->Get<BoyCharacterData>().BindData(levels->CurrentLevel(), true);
    }
    PlayEnd();
}

void StoryDirector::OnChangeGameState(const ChangeGameStateSignal& change) {
    // The phase stays `Waiting` while the loop is hidden, so `InitBoyDataSignal` can still bring
    // on the end.
    if (change.Type == typeid(DressUpBoyState))
        Show(loop, false);
}

void Timeline::SceneDirector::OnEnable() {
    signalBus->Subscribe<PlayEndSignal>(whileActive, [this] { PlayEnd(); });
    StoryDirector::OnEnable();
}

void Timeline::SceneDirector::ShowAll(bool shown) {
    StoryDirector::ShowAll(shown);
    Show(end, shown);
}

void Timeline::SceneDirector::StartEnd() {
    PlayThen(whileActive, *end, [this] { OnEndScene(); });
}

} // namespace Quillaro

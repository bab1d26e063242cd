/*
 * Makes the hint hand, animates it and takes it away. Each way of showing it goes through
 * `Replace`, which destroys the old hand, loads the template and then runs the given placement
 * step. The load and the tweens belong to the `hint` scope, so `Destroy` ends both together with
 * the hand. The two check methods lead from the item hint to the swipe hint through flags in
 * `GameData`.
 */
#include "game/services/TutorialManager.h"

#include "engine/animation/Tweens.h"
#include "game/GameSignals.h"
#include "game/config/GameConstants.h"

namespace Quillaro {

void TutorialManager::Spawn(Vector3 position, Vector3 start, Vector3 end, float multi) {
    // The step may run after this call has returned, so it captures its arguments by value.
    Replace([=, this] {
        hand->SetPosition(position);
        AnimationMove(start, end, multi);
    });
}

void TutorialManager::SpawnAndScale(Vector3 position, float multi) {
    Replace([=, this] {
        hand->SetPosition(position);
        Animation(multi);
    });
}

void TutorialManager::SpawnAndScale(Ref<SceneObject> target, float multi) {
    Replace([=, this] {
        // Its page may have been turned while the hand was loading.
        if (!target)
            return Destroy();
        hand->SetParent(target);
        hand->localPosition = {};
        Animation(multi);
    });
}

void TutorialManager::Replace(std::function<void()> place) {
    Destroy();
    Load(hint, std::move(place));
}

Task<> TutorialManager::Load(Scope&, std::function<void()> place) {
    hand = container.Instantiate(co_await assets.LoadAssetAsync<ObjectTemplate>("HandTutorial"));
    place();
}

void TutorialManager::Animation(float multi) {
    hand->localScale = Vector3(multi);
    // With `multi` 1 the hand swells from 1 to 1.3 and shrinks back, half a second each way.
    Tweens::Scale(hint, hand, 1.3f * multi, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::endless, LoopMode::Yoyo);
}

void TutorialManager::AnimationMove(Vector3 start, Vector3 end, float multi) {
    hand->localScale = Vector3(multi);
    hand->SetPosition(start);
    Tweens::Move(hint, hand, end, 1).SetEase(Ease::Linear).SetLoops(Tween::endless);
}

void TutorialManager::Destroy() {
    hint.Reset();
    // Clears `hand` as well, so `IsSpawn` is false until the next load is done.
    GameData::DestroyAnObject(std::exchange(hand, nullptr));
}

void TutorialManager::CheckSpawnHandTut() {
    if (!gameData.IsSpawnHandTut)
        return;
    Destroy();
    gameData.IsSpawnHandTut = false;
    gameData.IsHandSwipeTut = true;
}

void TutorialManager::CheckSwipeTut() {
    if (!gameData.IsHandSwipeTut)
        return;
    Destroy();
    signalBus.Fire(DoneAnAction{ActionName::HideTutSwipePage});
    gameData.IsHandSwipeTut = false;
}

} // namespace Quillaro

/*
 * Moves the player from the story into dressing up, and holds small helpers for popups, coins and
 * scene objects. The way in first clears the diary and the hint hand and starts warming the book's
 * items. It then waits in the `start` scope until the device is online, and only then fires the
 * state change.
 */
#include "game/services/CommonService.h"

#include "engine/animation/Tweens.h"
#include "game/screens/Popups.h"
#include "game/states/LevelStates.h"

namespace Quillaro {

void CommonService::GoToPreOrDressUpState() {
    levelManager.DestroyDiaryStory(true);
    tutorial.Destroy();
    preload.DressUpBook();
    CheckInternetStatus();
    // Cancels a wait left from an earlier call, so that two calls do not fire the state change
    // twice.
    start.Reset();
    StartWhenOnline(start);
}

Task<> CommonService::StartWhenOnline(Scope&) {
    co_await WaitUntil([this] {
        return internet.IsInternetAvailable() && !screens.CurrentActiveScreen().As<NoInternetPopupPresenter>();
    });
    const bool hasChat = chats.contains(levelManager.GetCurrentLevel());
    signalBus.Fire(ChangeGameStateSignal{hasChat ? typeid(PreDressUpDollState) : typeid(DressUpState)});
}

void CommonService::CheckInternetStatus() {
    if (!internet.IsInternetAvailable())
        screens.OpenPopup<NoInternetPopupPresenter>();
}

void CommonService::OpenSetting() {
    screens.OpenPopup<SettingPopupPresenter>();
}

Task<> CommonService::AddCoin(int coin, Ref<RectTransform> position) {
    return inventory.AddCurrency(coin, "Coin", position);
}

void CommonService::DOShake(Ref<SceneObject> object, float angle) {
    // Begins at one extreme so that the yoyo reaches both: for 5 it swings from -5 to 5 degrees
    // and back, 0.3 seconds each way.
    object->SetRotation(RotationFromEuler({0, 0, -angle}));
    Tweens::RotateLocal(*object, object, {0, 0, angle}, 0.3f)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless, LoopMode::Yoyo);
}

void CommonService::DestroyAllChild(Ref<SceneObject> object) {
    for (const auto& child : object->Children())
        child->Destroy();
}

void CommonService::SetParentChild(Ref<SceneObject> oldParent, Ref<SceneObject> newParent) {
    for (const Ref<SceneObject>& child : oldParent->ChildRefs())
        child->SetParent(newParent);
}

} // namespace Quillaro

/*
 * Turns taps on story objects into the signals that move the story on, and brings on the dressed
 * boy. `ItemPointerDown` swaps its two objects directly, without asking the level.
 */
#include "game/level/TapTargets.h"

#include "game/level/LevelControllers.h"
#include "game/states/BoyStates.h"

namespace Quillaro {

void StoryTapTarget::OnPointerDown(Vector2) {
    const auto* level = Object().TryGetInParents<BaseLevelController>();
    // `isClicked` is set last, so a tap that comes too early does not use up the only one.
    if (level && level->IsWaiting() && !std::exchange(isClicked, true))
        OnTapped();
}

void ItemClickDown::OnTapped() {
    signalBus->Fire<PlayEndSignal>();
}

void BoyCharacterClick::OnTapped() {
    signalBus->Fire(ChangeGameStateSignal{typeid(FirstDressUpBoyState)});
}

void BoyCharacterDisable::OnInjected() {
    signalBus->Subscribe<InitBoyDataSignal>(*this, &BoyCharacterDisable::OnDressUpCharacterDone);
}

void BoyCharacterDisable::OnDressUpCharacterDone() {
    // The subscription dates from injection, so the signal can come while the component is not
    // running.
    if (!IsRunning() || !objActive)
        return;
    objActive->SetActive(true);
    boyCharacterData->BindData(levels->CurrentLevel(), true);
}

void ItemPointerDown::OnPointerDown(Vector2) {
    objDisable->SetActive(false);
    objEnable->SetActive(true);
}

} // namespace Quillaro

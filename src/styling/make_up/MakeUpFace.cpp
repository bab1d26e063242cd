/*
 * Turns drops on the face into wipes, and finished wipes into colour. A zone sends its path to the
 * tools; the tool wipes and then fires MakeUpItem or ResetItemMakeUp, on which the layers show or
 * hide themselves.
 */
#include "styling/make_up/MakeUpFace.h"

#include "styling/dolls/CharacterBone.h"

namespace Quillaro {

void MakeUpBoneController::OnInjected() {
    signalBus->Subscribe<StartMakeUpSignal>(*this,
                                            [this](const StartMakeUpSignal& face) { acne->SetActive(face.IsAcne); });
    signalBus->Subscribe<TakeItemOnSignal>(
        *this, [this](const TakeItemOnSignal& held) { OpenZones(listMakeUpItem, held.ItemType); });
}

void WipeZone::Start() {
    // The ends are read once, as world positions; at() throws if fewer than two are listed.
    path = {listTransform.at(0)->Position(), listTransform.at(1)->Position()};
}

void MakeUpDrop::OnInjected() {
    signalBus->Subscribe<ResetMakeUpSignal>(*this, [this] { isBeingWiped = true; });
    signalBus->Subscribe<ResetItemMakeUp>(*this, &MakeUpDrop::ResetMakeUp);
    signalBus->Subscribe<MakeUpItem>(*this, &MakeUpDrop::OnMakeUpItem);
    ResetMakeUp();
}

void MakeUpDrop::ResetMakeUp() {
    isBeingWiped = false;
    spriteRenderer->SetEnabled(false);
}

void MakeUpDrop::OnMakeUpItem(const MakeUpItem& applied) {
    // Each layer hears every stroke and takes those of its own type.
    if (applied.ItemType != itemType || isBeingWiped)
        return;
    spriteRenderer->SetEnabled(true);
    spriteRenderer->color = colors->GetColorOrWhite(itemType, applied.ItemValue);
    itemService->SetData(DollType::MainCharacter, itemType, levels->CurrentLevel(), applied.ItemValue);
}

void FaceCreamDrop::OnDropSucceed(Vector2) {
    // The cream zone answers until the cream is done, the cleaner zone only afterwards.
    if (!gameData->IsFaceCreamComplete)
        signalBus->Fire(MakeUpMinorStepCompleteSignal{path});
}

void MakeUpCleanerDrop::OnDropSucceed(Vector2) {
    if (gameData->IsFaceCreamComplete)
        signalBus->Fire(ResetMakeUpSignal{path});
}

} // namespace Quillaro

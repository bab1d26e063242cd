/*
 * Turns a tap on a swatch into signals that switch the buttons off and send the brush to the
 * swatch's id and world position. EyeLiner puts an interstitial request in front of that tap. It
 * also runs the hint, with a flag in GameLevelData that all its instances share.
 */
#include "styling/make_up/Swatches.h"

#include "game/config/GameConstants.h"

namespace Quillaro {

void Swatch::BindData(int id, std::string_view offset, SceneObject& parent) {
    Id = id;
    sprite->color = colors->GetColorOrWhite(kind, std::to_string(id));
    Place(Object(), offset, parent);
}

void Swatch::OnPointerDown(Vector2) {
    soundService->PlaySound(SoundStaticValue::Tap);
    signalBus->Fire(ConfigButtonStatus{false});
    signalBus->Fire(BrushAnimSignal{std::to_string(Id), Object().Position()});
    signalBus->Fire(MakeUpSignal{true});
}

void EyeLiner::Awake() {
    signalBus->Subscribe<DoneAnAction>(*this, &EyeLiner::ShowHint);
    signalBus->Subscribe<OnMouseDownSignal>(*this, &EyeLiner::HideHint);
}

void EyeLiner::OnPointerDown(Vector2 position) {
    // The result is ignored because a refused ad calls back with false at once, so the tap goes
    // through with or without an ad.
    ads->ShowInterstitialAd(*this, InterPlacement::MakeUp, false, [this, position](bool) {
        Swatch::OnPointerDown(position);
        tutorialManager->CheckSwipeTut();
    });
}

void EyeLiner::ShowHint(const DoneAnAction& done) {
    constexpr int hintedId = 3;
    // The exchange comes last, so only swatch 3 can set the flag, and only for the book's arrival.
    // A flag already set means the hint is up, and no second one is spawned.
    if (done.Action == ActionName::SpawnMakeUpBook && Id == hintedId &&
        !std::exchange(gameLevelData->IsShowTutorialMakeUp, true))
        tutorialManager->SpawnAndScale(Object().Position(), 1);
}

void EyeLiner::HideHint() {
    tutorialManager->Destroy();
    // Cleared on a press, so the next arrival of the book can show the hint again.
    gameLevelData->IsShowTutorialMakeUp = false;
}

} // namespace Quillaro

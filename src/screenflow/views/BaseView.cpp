/*
 * Drives a view's visibility, input and events. Waking finds the canvas group and the transition,
 * hides the view, runs the derived share and only then marks it ready. Opening shows the view
 * before its intro, and closing hides it after its outro; each event fires once that is done.
 */
#include "screenflow/views/BaseView.h"

namespace Brevant {

void BaseView::Awake() {
    // `ViewRoot` is virtual, so a derived view may supply its own group; the group must exist
    // before `UpdateAlpha` uses it.
    if (!ViewRoot())
        SetViewRoot(Object().GetOrAdd<CanvasGroup>());
    if (!screenTransition)
        screenTransition = Object().TryGet<UIScreenTransition>();
    if (!screenTransition)
        Log::Error("Can not find UIScreenTransition component in " + Object().name + " screen");
    UpdateAlpha(0);
    AwakeEngineEvent();
    isReadyToUse = true;
}

void BaseView::OnDestroy() {
    OnDestroyEngineEvent();
    ViewDidDestroy.Fire();
}

Task<> BaseView::Open() {
    UpdateAlpha(1);
    co_await screenTransition->PlayIntroAnim();
    Log::Info("open screen view " + Object().name);
    ViewDidOpen.Fire();
}

Task<> BaseView::Close() {
    co_await screenTransition->PlayOutroAnim();
    Log::Info("Close screen view " + Object().name);
    Hide();
    ViewDidClose.Fire();
}

void BaseView::Hide() {
    // A transition that played on would fade the view in again.
    if (screenTransition)
        screenTransition->Skip();
    UpdateAlpha(0);
}

void BaseView::UpdateAlpha(float value) {
    ViewRoot()->alpha = value;
    // A partly faded view, at 0.5 for instance, counts as not shown and takes no input.
    isShown = value >= 1;
    ApplyInput();
}

void BaseView::HoldInput(bool hold) {
    isHoldingInput = hold;
    ApplyInput();
}

void BaseView::ApplyInput() {
    ViewRoot()->blocksRaycasts = TakesInput();
}

} // namespace Brevant

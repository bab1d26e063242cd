/*
 * Moves one shared toast object under the chosen anchor, sets its text and lets it rise, hiding it
 * at the end.
 */
#include "template/feedback/ToastController.h"

#include "engine/animation/Tweens.h"

namespace Kandrel {

void ToastController::ShowToast(const std::string& message, float offsetX, float offsetY, ToastPosition position) {
    const Ref<SceneObject> anchor = GetParentObj(position);
    // A message is never worth failing its caller for.
    if (!toastObj || !txtToast || !anchor)
        return;
    // Otherwise the rise of an earlier toast would go on and hide the new message when it ended.
    Tweens::KillAll(*toastObj);
    toastObj->SetParent(anchor, false);
    toastObj->localPosition = {offsetX, offsetY, 0};
    txtToast->text = message;
    toastObj->SetActive(true);
    // Unscaled time lets the toast rise and hide even while the game is paused.
    Tweens::MoveLocalY(*this, toastObj, 100, 1).SetTimeMode(TimeMode::Unscaled).OnComplete([this] {
        toastObj->SetActive(false);
    });
}

Ref<SceneObject> ToastController::GetParentObj(ToastPosition position) const {
    switch (position) {
    case ToastPosition::Top:
        return topObj;
    case ToastPosition::Center:
        return centerObj;
    default:
        return bottomObj;
    }
}

} // namespace Kandrel

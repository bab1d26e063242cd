/*
 * Fills the notice popup from its model and turns a button press into a close followed by the
 * model's actions.
 */
#include "screenflow/manager/NotificationPopup.h"

namespace Brevant {
namespace {

constexpr std::string_view clickSound = "button_click";

void RunIfSet(const std::function<void()>& action) {
    if (action)
        action();
}

} // namespace

Task<> NotificationPopupPresenter::BindData(NotificationPopupModel model) {
    View->btnOk->OnClick.Subscribe(whileOpen, [this] { OkAction(); });
    View->btnOkNotice->OnClick.Subscribe(whileOpen, [this] { OkNoticeAction(); });
    View->btnCancel->OnClick.Subscribe(whileOpen, [this] { CloseView(); });
    View->txtTitle->text = model.Title;
    View->txtContent->text = model.Content;
    // The type picks one button group: Option shows noticeObj and hides closeObj, and Close does
    // the reverse.
    View->noticeObj->SetActive(model.Type == NotificationType::Option);
    View->closeObj->SetActive(model.Type == NotificationType::Close);
    return {};
}

// The actions are copied first: one of them may open this popup again with another model.

void NotificationPopupPresenter::CloseView() {
    // Without a model the actions are empty and RunIfSet skips them, so the popup can still close.
    const NotificationPopupModel model = Model.value_or(NotificationPopupModel());
    audioService.PlaySound(clickSound);
    BasePopupPresenter::CloseView();
    RunIfSet(model.CloseAction);
    RunIfSet(model.CancelAction);
}

void NotificationPopupPresenter::Confirm(std::function<void()> action) {
    audioService.PlaySound(clickSound);
    CloseView();
    RunIfSet(action);
}

} // namespace Brevant

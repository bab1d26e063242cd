/*
 * Declares a popup that shows a title and a text with either one button or a choice to confirm or
 * cancel. A caller fills the model with texts, a type and callbacks, and the presenter binds it to
 * the view's widgets. All three buttons end in CloseView, and the OK ones pass through Confirm to
 * add their own action.
 */
#pragma once

#include "engine/render/TextBlock.h"
#include "engine/ui/Button.h"
#include "foundation/sound/IAudioService.h"
#include "screenflow/presenters/BasePopupPresenter.h"
#include "screenflow/views/BaseView.h"

namespace Brevant {

enum class NotificationType {
    Close, ///< A message with one button.
    Option ///< A question to confirm or cancel.
};

/// Every button runs `CloseAction` and `CancelAction`; the two OK buttons then run their own.
struct NotificationPopupModel {
    std::string Title;
    std::string Content;
    NotificationType Type = NotificationType::Close;
    // Any of the four callbacks may stay empty, since each is tested before it is called.
    std::function<void()> OkAction;
    std::function<void()> OkNoticeAction;
    std::function<void()> CancelAction;
    std::function<void()> CloseAction;
};

class NotificationPopupUIView final : public BaseView {
public:
    Ref<TextBlock> txtTitle;
    Ref<TextBlock> txtContent;
    Ref<Button> btnOk;
    Ref<Button> btnOkNotice;
    Ref<Button> btnCancel;
    Ref<SceneObject> noticeObj;
    Ref<SceneObject> closeObj;

    DESCRIBE(NotificationPopupUIView, (BaseView), txtTitle, txtContent, btnOk, btnOkNotice, btnCancel, noticeObj,
             closeObj)
};

class NotificationPopupPresenter final : public BasePopupPresenter<NotificationPopupUIView, NotificationPopupModel> {
public:
    NotificationPopupPresenter(SignalBus& signalBus, ILogService& logService, IAudioService& audioService)
        : BasePopupPresenter(signalBus, logService), audioService(audioService) {}

    Task<> BindData(NotificationPopupModel model) override;
    void CloseView() override;
    // Reads Model without a test, so a model must be set by then, whereas CloseView can do without
    // one.
    void OkAction() { Confirm(Model->OkAction); }
    void OkNoticeAction() { Confirm(Model->OkNoticeAction); }

private:
    void Confirm(std::function<void()> action);

    IAudioService& audioService;

    DESCRIBE(NotificationPopupPresenter, (BasePopupPresenter))
    ATTRIBUTES(NotificationPopupPresenter, PopupInfoAttribute("UIPopupNotice", true, false, true))
};

} // namespace Brevant

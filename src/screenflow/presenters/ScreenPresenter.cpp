#include "screenflow/presenters/ScreenPresenter.h"

#include "screenflow/presenters/ScreenHelper.h"

namespace Brevant {

std::shared_ptr<ScreenPresenter> ScreenPresenter::Create(Container& container, const TypeInfo& type) {
    const std::shared_ptr<ScreenPresenter> presenter = container.Create(type).As<ScreenPresenter>();
    if (!presenter)
        throw std::logic_error(type.name + " is not described as a screen or popup presenter");
    presenter->type = &type;
    return presenter;
}

const TypeInfo& ScreenPresenter::Type() const {
    return type ? *type : *ReflectDynamic(*this).type;
}

void ScreenPresenter::SetView(IUIView& view) {
    screenId = ScreenHelper::GetScreenId(TakeView(view));
    screenView = dynamic_cast<IScreenView&>(view);
    viewObject = dynamic_cast<Component&>(view).Object();
    screenView->ViewDidDestroy.Subscribe(*this, [this] {
        OnViewDestroyed();
        EndLife();
    });
    BecomeReady();
}

Task<> ScreenPresenter::BecomeReady() {
    co_await WaitUntil([this] { return !screenView || screenView->IsReadyToUse(); });
    if (screenView)
        OnViewReady();
}

void ScreenPresenter::SetViewParent(Ref<SceneObject> parent) {
    if (!parent)
        logger->LogWithColor("is null", LogColors::Green);
    else if (viewObject)
        viewObject->SetParent(std::move(parent));
}

Task<> ScreenPresenter::OpenViewAsync() {
    // The end of a close that is under way would take the reopened view off the screen and the stack.
    co_await Settled(closing);
    whileOpen.Reset();
    co_await BindForOpening();
    if (std::exchange(status, ScreenStatus::Opened) == ScreenStatus::Opened)
        co_return;
    // In front of the views that were made after it; a view that changes roots gets there anyway.
    SetViewSiblingIndex(std::numeric_limits<int>::max());
    signalBus.Fire(ScreenShowSignal{this});
    co_await OnShown();
    if (status == ScreenStatus::Opened)
        co_await screenView->Open();
}

Task<> ScreenPresenter::CloseViewAsync() {
    if (std::exchange(status, ScreenStatus::Closed) == ScreenStatus::Closed || !closing.IsDone())
        co_return;
    const CompletionSource<> closed;
    closing = closed.GetTask();
    const Task<> close = Close();
    co_await Settled(close);
    closed.SetResult();
    close.Result();
}

Task<> ScreenPresenter::Close() {
    co_await screenView->Close();
    OnGone();
    signalBus.Fire(ScreenCloseSignal{this});
    Release();
}

void ScreenPresenter::HideView() {
    // A view that is closing is left to finish, and to be disposed of once.
    if (!closing.IsDone() || std::exchange(status, ScreenStatus::Hide) == ScreenStatus::Hide)
        return;
    screenView->Hide();
    OnGone();
    Release();
}

void ScreenPresenter::DestroyView() {
    if (std::exchange(status, ScreenStatus::Destroyed) == ScreenStatus::Destroyed || !screenView)
        return;
    Release();
    screenView->DestroySelf();
}

void ScreenPresenter::Release() {
    Dispose();
    whileOpen.Reset();
}

} // namespace Brevant

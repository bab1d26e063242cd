#pragma once

#include "foundation/logging/ILogService.h"
#include "screenflow/ScreenSignals.h"
#include "screenflow/presenters/ScreenInfoAttribute.h"
#include "screenflow/views/IScreenView.h"

namespace Brevant {

/// The life of a screen, whatever its view and model. Derive from `BaseScreenPresenter`.
class ScreenPresenter : public Owner, public IScreenPresenter, public IInjectable {
public:
    explicit ScreenPresenter(SignalBus& signalBus) : signalBus(signalBus) {}

    /// A new, injected presenter of the class `type`.
    static std::shared_ptr<ScreenPresenter> Create(Container& container, const TypeInfo& type);

    const std::string& ScreenId() const final { return screenId; }
    bool IsClosePrevious() const override { return isClosePrevious; }
    ScreenStatus GetScreenStatus() const final { return status; }
    const TypeInfo& Type() const final;

    void SetView(IUIView& view) final;
    void SetViewParent(Ref<SceneObject> parent) final;
    Ref<SceneObject> GetViewParent() const final { return viewObject->Parent(); }
    Ref<SceneObject> CurrentTransform() const final { return viewObject; }
    int ViewSiblingIndex() const final { return viewObject->SiblingIndex(); }
    void SetViewSiblingIndex(int index) final { viewObject->SetSiblingIndex(index); }
    bool ViewTakesInput() const { return screenView && screenView->TakesInput(); }

    Task<> OpenViewAsync() override;
    Task<> CloseViewAsync() override;
    void CloseView() override { CloseViewAsync(); }
    void HideView() override;
    void DestroyView() override;
    void OnOverlap() override {}

    /// Runs once, when the presenter has been injected.
    void Initialize() override {}
    /// Runs at every close and hide, and for an open presenter when its scene is left.
    void Dispose() override { whileOpen.Reset(); }

protected:
    /// Runs once, when the view can be used: the place to wire its buttons.
    virtual void OnViewReady() {}
    virtual void OnViewDestroyed() { signalBus.Fire(ScreenSelfDestroyedSignal{this}); }

    SignalBus& signalBus;
    Injected<ILogService> logger;
    bool isClosePrevious = false;
    /// Owns what `BindData` starts: it ends at the next binding, and when the presenter closes or hides.
    Scope whileOpen;

private:
    /// Takes the view as its own class, and gives that class.
    virtual std::type_index TakeView(IUIView& view) = 0;
    virtual Task<> BindForOpening() { return BindData(); }
    /// Between the show signal and the view's opening.
    virtual Task<> OnShown() { return {}; }
    /// The view has closed or was hidden.
    virtual void OnGone() {}

    void OnInjected() final { Initialize(); }
    Task<> BecomeReady();
    Task<> Close();
    void Release();

    const TypeInfo* type = nullptr;
    std::string screenId;
    ScreenStatus status = ScreenStatus::Closed;
    Ref<IScreenView> screenView;
    Ref<SceneObject> viewObject;
    /// Done unless the view is closing.
    Task<> closing;

    DESCRIBE(ScreenPresenter, (IScreenPresenter), logger)
};

/// Gives a screen or popup its typed view.
template <class Base, class TView>
class PresenterWithView : public Base {
public:
    using Base::Base;
    using ViewType = TView;

    Ref<TView> View;

private:
    std::type_index TakeView(IUIView& view) final {
        View = dynamic_cast<TView*>(&view);
        if (!View)
            throw ContentError(fmt::format("{} needs a {}", this->DebugName(), ShortNameOf(typeid(TView))));
        return typeid(TView);
    }

    DESCRIBE(PresenterWithView, (Base))
};

/// Gives a screen or popup a model, which is bound at every opening.
template <class Base, class TModel>
class PresenterWithModel : public Base, public IModelPresenter<TModel> {
public:
    PresenterWithModel(SignalBus& signalBus, ILogService& logService) : Base(signalBus), logService(logService) {}

    Task<> OpenView(std::optional<TModel> model) override {
        if (model)
            Model = std::move(model);
        return this->OpenViewAsync();
    }

    Task<> BindData() override { return {}; }
    virtual Task<> BindData(TModel model) = 0;

protected:
    ILogService& logService;
    /// The last one given.
    std::optional<TModel> Model;

private:
    Task<> BindForOpening() final {
        if (Model)
            co_await BindData(*Model);
        else
            logService.Warning(ShortNameOf(typeid(*this)) + " don't have Model!!!");
        co_await BindData();
    }

    DESCRIBE(PresenterWithModel, (Base))
};

/// `Base` with a view and, unless `TModel` is void, a model.
template <class Base, class TView, class TModel>
using PresenterOf = std::conditional_t<std::is_void_v<TModel>, PresenterWithView<Base, TView>,
                                       PresenterWithModel<PresenterWithView<Base, TView>, TModel>>;

} // namespace Brevant

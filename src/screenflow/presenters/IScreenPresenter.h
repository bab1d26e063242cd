#pragma once

#include "screenflow/Prelude.h"
#include "screenflow/presenters/IUIPresenter.h"

namespace Brevant {

BOOST_DEFINE_ENUM_CLASS(ScreenStatus, Opened, Closed, Hide, Destroyed)

/// The logic of one screen or popup. It lives as long as its view.
class IScreenPresenter : public IUIPresenter, public IInitializable, public IDisposable {
public:
    /// "<scene>/<view class>", as of when the view was attached.
    virtual const std::string& ScreenId() const = 0;
    /// Whether opening this closes the presenter beneath, instead of covering it.
    virtual bool IsClosePrevious() const = 0;
    virtual ScreenStatus GetScreenStatus() const = 0;
    /// The presenter's own class, which carries its `ScreenInfoAttribute`.
    virtual const TypeInfo& Type() const = 0;

    virtual void SetViewParent(Ref<SceneObject> parent) = 0;
    virtual Ref<SceneObject> GetViewParent() const = 0;
    /// The view's object.
    virtual Ref<SceneObject> CurrentTransform() const = 0;
    virtual int ViewSiblingIndex() const = 0;
    virtual void SetViewSiblingIndex(int index) = 0;

    /// Fills the view; awaited at the start of every opening.
    virtual Task<> BindData() = 0;
    virtual Task<> OpenViewAsync() = 0;
    virtual Task<> CloseViewAsync() = 0;
    virtual void CloseView() = 0;
    /// Hides the view at once; the presenter stays in the stack and opens again when it is back on top.
    virtual void HideView() = 0;
    virtual void DestroyView() = 0;
    /// Another presenter was shown over this one.
    virtual void OnOverlap() = 0;
};

/// What a presenter with a model adds.
template <class TModel>
class IModelPresenter {
public:
    using ModelType = TModel;

    virtual ~IModelPresenter() = default;

    /// Keeps the model, if one is given, and opens. An open presenter only binds it.
    virtual Task<> OpenView(std::optional<TModel> model) = 0;
};

} // namespace Brevant

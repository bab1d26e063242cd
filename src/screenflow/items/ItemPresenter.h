#pragma once

#include "foundation/assets/IGameAssets.h"
#include "screenflow/items/MemoryPool.h"
#include "screenflow/presenters/IUIPresenter.h"

namespace Brevant {

/// The base of the views that screens repeat: a row, a cell, a day's reward.
class TViewComponent : public Component, public IUIView {
    DESCRIBE(TViewComponent, (Component))
};

class IUIItemPresenter : public IUIPresenter {
public:
    virtual void SetActiveView(bool value) = 0;
};

/// What item presenters share, whatever their view's type. A presenter never destroys a view that it has made.
class ItemPresenter : public Owner, public IUIItemPresenter {
public:
    explicit ItemPresenter(IGameAssets& gameAssets) : gameAssets(gameAssets) {}

    virtual std::string TemplatePath() const = 0;

    // Each makes a view unless there is one.
    using IUIItemPresenter::SetView;
    Task<> SetView(Ref<SceneObject> parent);
    Task<> SetView(Vector3 worldPosition);
    void SetView(const ObjectTemplate& viewTemplate, Ref<SceneObject> parent);

    void SetActiveView(bool value) override;
    /// Undoes the last binding.
    virtual void Dispose() {}

    /// Own a binding's subscriptions, loads and tweens with this. A list resets it before each binding and when the
    /// item goes out of sight, so that they never act on a cell that has moved on to another item.
    Scope bindScope;

protected:
    virtual Ref<SceneObject> ViewObject() const = 0;
    virtual IUIView& FindViewOn(const SceneObject& object) const = 0;

    IGameAssets& gameAssets;

private:
    Task<bool> LoadView(Ref<SceneObject> parent);

    DESCRIBE(ItemPresenter, ())
};

template <class TView, class... TModels>
class BaseUIItemPresenter;

template <class TView>
class BaseUIItemPresenter<TView> : public ItemPresenter {
public:
    using ItemPresenter::ItemPresenter;
    using ItemPresenter::SetView;

    std::string TemplatePath() const override { return ShortNameOf(typeid(TView)); }
    /// Throws `std::bad_cast` for a view of another type.
    void SetView(IUIView& view) override { View = dynamic_cast<TView&>(view); }

    Ref<TView> View;

private:
    Ref<SceneObject> ViewObject() const override { return View ? &View->Object() : nullptr; }
    IUIView& FindViewOn(const SceneObject& object) const override { return object.Get<TView>(); }

    DESCRIBE(BaseUIItemPresenter, (ItemPresenter))
};

/// Fills one small view from its models.
template <class TView, class... TModels>
class BaseUIItemPresenter : public BaseUIItemPresenter<TView> {
public:
    explicit BaseUIItemPresenter(IGameAssets& gameAssets) : BaseUIItemPresenter<TView>(gameAssets) {}

    virtual void BindData(const TModels&... models) = 0;

    DESCRIBE(BaseUIItemPresenter, (BaseUIItemPresenter<TView>))
};

/// For a `MemoryPool`: its view is kept, and hidden while it waits there.
template <class TView, class... TModels>
class BaseUIItemPoolablePresenter : public BaseUIItemPresenter<TView, TModels...> {
public:
    explicit BaseUIItemPoolablePresenter(IGameAssets& gameAssets)
        : BaseUIItemPresenter<TView, TModels...>(gameAssets) {}

    virtual void OnSpawned(IMemoryPool& home) {
        pool = home;
        this->SetActiveView(true);
    }
    virtual void OnDespawned() {
        pool = {};
        this->bindScope.Reset();
        this->SetActiveView(false);
    }
    void Dispose() override {
        if (pool)
            pool->Despawn(*this);
    }

private:
    Ref<IMemoryPool> pool;

    DESCRIBE(BaseUIItemPoolablePresenter, (ItemPresenter))
};

/// A new presenter, bound to `model`, with its view below `parentView`.
template <std::derived_from<ItemPresenter> TPresenter, class TModel>
Task<std::shared_ptr<TPresenter>> InstantiateUIPresenter(Container& instantiator, Ref<SceneObject> parentView,
                                                         TModel model) {
    const auto presenter = instantiator.Create<TPresenter>();
    co_await presenter->SetView(parentView);
    presenter->BindData(model);
    co_return presenter;
}

/// Binds `presenter`, which is first made and given `view` when it is null.
template <std::derived_from<ItemPresenter> TPresenter, class TModel>
void InstantiateUIPresenter(Container& instantiator, std::shared_ptr<TPresenter>& presenter, IUIView& view,
                            const TModel& model) {
    if (!presenter) {
        presenter = instantiator.Create<TPresenter>();
        presenter->SetView(view);
    }
    presenter->BindData(model);
}

/// Appends `presenter` to `list` once its view is there and bound, unless the list's owner has died by then.
template <std::derived_from<ItemPresenter> TPresenter, class TModel>
Task<> Add(const Owner& /*listOwner*/, std::vector<std::shared_ptr<TPresenter>>& list,
           std::shared_ptr<TPresenter> presenter, Ref<SceneObject> parentView, TModel model) {
    co_await presenter->SetView(parentView);
    presenter->BindData(model);
    list.push_back(presenter);
}

} // namespace Brevant

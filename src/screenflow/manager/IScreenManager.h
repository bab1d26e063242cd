#pragma once

#include "screenflow/ScreenSignals.h"

namespace Brevant {

class RootUICanvas;

/// Makes presenters on demand, one of each class, and keeps the stack of those that are showing.
class IScreenManager {
public:
    virtual ~IScreenManager() = default;

    /// Makes the presenter and its view if need be. A creation that fails is tried again by the next request.
    template <std::derived_from<IScreenPresenter> T>
    Task<Ref<T>> GetScreen() {
        static_assert(boost::describe::has_describe_members<T>::value, "A presenter needs its own DESCRIBE");
        return Typed<T>(GetScreen(TypeOf<T>()));
    }
    virtual Task<Ref<IScreenPresenter>> GetScreen(const TypeInfo& type) = 0;

    /// Ends when the view has opened. The opening goes on even if the caller does not.
    template <std::derived_from<IScreenPresenter> T>
    Task<Ref<T>> OpenScreen() {
        return Typed<T>(Open(&TypeOf<T>(), [](IScreenPresenter& presenter) { return presenter.OpenViewAsync(); }));
    }
    template <std::derived_from<IScreenPresenter> T, class TModel = typename T::ModelType>
    Task<Ref<T>> OpenScreen(std::type_identity_t<TModel> model) {
        return Typed<T>(Open(&TypeOf<T>(), [this, model = std::move(model)](IScreenPresenter& presenter) {
            PlaceOnRoot(presenter);
            return static_cast<T&>(presenter).OpenView(model);
        }));
    }

    virtual Task<> CloseCurrentScreen() = 0;
    virtual void CloseAllScreen() = 0;
    virtual Task<> CloseAllScreenAsync() = 0;
    /// Forgets every screen, as when a new scene starts loading.
    virtual void CleanUpAllScreen() = 0;

    /// The presenter on top; empty when there is none.
    virtual const Reactive<Ref<IScreenPresenter>>& CurrentActiveScreen() const = 0;

    /// The parents of open views, of closed ones and of overlay popups. Each scene's installer sets these four.
    Ref<SceneObject> CurrentRootScreen;
    Ref<SceneObject> CurrentHiddenRoot;
    Ref<SceneObject> CurrentOverlayRoot;
    Ref<Brevant::RootUICanvas> RootUICanvas;

protected:
    virtual void PlaceOnRoot(IScreenPresenter& presenter) = 0;

private:
    /// What the typed requests share, so that each presenter class adds only a cast.
    Task<Ref<IScreenPresenter>> Open(const TypeInfo* type, std::function<Task<>(IScreenPresenter&)> open);
    template <class T>
    static Task<Ref<T>> Typed(Task<Ref<IScreenPresenter>> presenter) {
        co_return (co_await presenter).template As<T>();
    }
};

} // namespace Brevant

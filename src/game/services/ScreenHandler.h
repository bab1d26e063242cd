#pragma once

#include "game/Prelude.h"
#include "screenflow/manager/IScreenManager.h"

namespace Quillaro {

/// The game's rule for screens: a screen replaces everything that is shown, and a popup opens over it.
class ScreenHandler final : public Owner {
public:
    explicit ScreenHandler(IScreenManager& screenManager) : screenManager(screenManager) {}

    /// Pass a model to a presenter that takes one.
    template <class Presenter, class... Model>
    Task<Ref<Presenter>> OpenScreen(Model... model) {
        co_await CloseAllScreen();
        co_return co_await OpenPopup<Presenter>(std::move(model)...);
    }
    template <class Presenter, class... Model>
    Task<Ref<Presenter>> OpenPopup(Model... model) {
        return screenManager.OpenScreen<Presenter>(std::move(model)...);
    }
    Task<> CloseAllScreen() { return screenManager.CloseAllScreenAsync(); }

    Ref<IScreenPresenter> CurrentActiveScreen() const { return screenManager.CurrentActiveScreen().Value(); }
    Ref<Brevant::RootUICanvas> RootUICanvas() const { return screenManager.RootUICanvas; }

private:
    IScreenManager& screenManager;
};

} // namespace Quillaro

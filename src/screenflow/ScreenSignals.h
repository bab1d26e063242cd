#pragma once

#include "screenflow/presenters/IScreenPresenter.h"

namespace Brevant {

struct StartLoadingNewSceneSignal {};
struct FinishLoadingNewSceneSignal {};

/// A screen or popup starts to open.
struct ScreenShowSignal {
    Ref<IScreenPresenter> ScreenPresenter;
};

/// Its view has finished closing.
struct ScreenCloseSignal {
    Ref<IScreenPresenter> ScreenPresenter;
};

struct ScreenHideSignal {
    Ref<IScreenPresenter> ScreenPresenter;
};

/// Asks the screen manager to give the presenter the view that lies in the scene.
struct ManualInitScreenSignal {
    Ref<IScreenPresenter> ScreenPresenter;
    bool IncludingBindData = false;
};

/// Its view was destroyed.
struct ScreenSelfDestroyedSignal {
    Ref<IScreenPresenter> ScreenPresenter;
};

/// Follows a popup's `ScreenShowSignal`.
struct PopupShowedSignal {
    Ref<IScreenPresenter> ScreenPresenter;
};

/// A popup has closed or was hidden.
struct PopupHiddenSignal {
    Ref<IScreenPresenter> ScreenPresenter;
};

/// Asks the screen manager to hide what lies beneath the popup on top.
struct PopupBlurBgShowedSignal {};

} // namespace Brevant

#pragma once

#include "screenflow/presenters/ScreenPresenter.h"

namespace Brevant {

class PopupBackdrop;

/// What a popup adds to a screen: its signals, and the backdrop that its `PopupInfoAttribute` asks for.
class PopupPresenter : public ScreenPresenter {
public:
    using ScreenPresenter::ScreenPresenter;

    /// Throws when the class has none.
    const PopupInfoAttribute& PopupInfo() const;

private:
    Task<> OnShown() final;
    void OnGone() final;

    Ref<PopupBackdrop> backdrop;

    DESCRIBE(PopupPresenter, (ScreenPresenter))
};

/// Base of every popup: declared like a `BaseScreenPresenter`, with a `PopupInfoAttribute`. It leaves the screen
/// beneath visible, and lets no touch through to it or to the world.
template <class TView, class TModel = void>
class BasePopupPresenter : public PresenterOf<PopupPresenter, TView, TModel> {
    using Base = PresenterOf<PopupPresenter, TView, TModel>;

public:
    using Base::Base;

    DESCRIBE(BasePopupPresenter, (Base))
};

} // namespace Brevant

#pragma once

#include "screenflow/presenters/ScreenPresenter.h"

namespace Brevant {

/// Base of every screen. It is constructed from the signal bus and, with a model, the log service.
///
///     class ShopPresenter final : public BaseScreenPresenter<ShopView> {
///     public:
///         using BaseScreenPresenter::BaseScreenPresenter;
///         Task<> BindData() override;
///
///         DESCRIBE(ShopPresenter, (BaseScreenPresenter))
///         ATTRIBUTES(ShopPresenter, ScreenInfoAttribute("ShopView"))
///     };
template <class TView, class TModel = void>
class BaseScreenPresenter : public PresenterOf<ScreenPresenter, TView, TModel> {
    using Base = PresenterOf<ScreenPresenter, TView, TModel>;

public:
    using Base::Base;

    DESCRIBE(BaseScreenPresenter, (Base))
};

} // namespace Brevant

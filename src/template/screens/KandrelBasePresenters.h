#pragma once

#include "engine/ui/Button.h"
#include "screenflow/presenters/BasePopupPresenter.h"
#include "screenflow/presenters/BaseScreenPresenter.h"
#include "screenflow/views/BaseView.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Gives buttons the click sound and a `ButtonClick` analytics event.
namespace KandrelBaseScreenUtils {

/// The buttons keep their other listeners. The event names the scene that is current at the click.
void BindOnClickButton(const std::string& screenName, const std::vector<Ref<Button>>& buttons);
void OnClickButton(const std::string& screenName, const Button& button);

} // namespace KandrelBaseScreenUtils

/// A presenter that tracks every button that is active under its view when that becomes ready.
template <class Base>
class WithTrackedButtons : public Base {
public:
    using Base::Base;

protected:
    void OnViewReady() override {
        Base::OnViewReady();
        KandrelBaseScreenUtils::BindOnClickButton(ShortNameOf(typeid(typename Base::ViewType)),
                                                  this->View->Object().template GetAllInChildren<Button>());
    }

    DESCRIBE(WithTrackedButtons, (Base))
};

template <class TView, class TModel = void>
class KandrelBaseScreenPresenter : public WithTrackedButtons<BaseScreenPresenter<TView, TModel>> {
    using Base = WithTrackedButtons<BaseScreenPresenter<TView, TModel>>;

public:
    using Base::Base;

    DESCRIBE(KandrelBaseScreenPresenter, (Base))
};

template <class TView, class TModel = void>
class KandrelBasePopupPresenter : public WithTrackedButtons<BasePopupPresenter<TView, TModel>> {
    using Base = WithTrackedButtons<BasePopupPresenter<TView, TModel>>;

public:
    using Base::Base;

    DESCRIBE(KandrelBasePopupPresenter, (Base))
};

} // namespace Kandrel

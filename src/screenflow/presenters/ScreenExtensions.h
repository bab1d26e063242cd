#pragma once

#include "screenflow/presenters/ScreenPresenter.h"

namespace Brevant {

/// An axis-aligned box.
struct Bounds {
    Vector3 min{0};
    Vector3 max{0};
};

namespace ExtensionMethod {

/// Binds a presenter whose view already lies in the scene, below the show root. The two meet when the container starts.
template <std::derived_from<ScreenPresenter> T>
void InitScreenManually(Container& container, bool autoBindData = false) {
    container.Bind<T>()
        .FromFactory([autoBindData](Container& owner) {
            auto presenter = std::static_pointer_cast<T>(ScreenPresenter::Create(owner, TypeOf<T>()));
            owner.Resolve<SignalBus>().Fire(ManualInitScreenSignal{presenter.get(), autoBindData});
            return presenter;
        })
        .Eager();
}

/// Ends the click subscriptions of every active button on the view's object and below it.
void OnRemoveButtonListener(const Component& view);

/// Whether the boxes overlap or touch.
inline bool CheckObjectOnBound(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::greaterThanEqual(a.max, b.min));
}

void FillChildWidthWithParentWidth(RectTransform& childRect, const RectTransform& parentRect);

} // namespace ExtensionMethod
} // namespace Brevant

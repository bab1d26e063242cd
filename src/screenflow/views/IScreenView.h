#pragma once

#include "screenflow/Prelude.h"
#include "screenflow/views/IUIView.h"

namespace Engine {
class RectTransform;
}

namespace Brevant {

/// The visible half of a screen or popup: a component on the top object of its template.
class IScreenView : public IUIView {
public:
    virtual RectTransform& GetRectTransform() const = 0;
    virtual bool IsReadyToUse() const = 0;
    /// Whether touches reach the view now.
    virtual bool TakesInput() const = 0;

    /// These two play the view's transition.
    virtual Task<> Open() = 0;
    virtual Task<> Close() = 0;
    /// These two act at once and raise no event.
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void DestroySelf() = 0;

    Event<> ViewDidClose;
    Event<> ViewDidOpen;
    Event<> ViewDidDestroy;
};

} // namespace Brevant

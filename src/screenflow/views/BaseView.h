#pragma once

#include "engine/ui/Canvas.h"
#include "screenflow/views/IScreenView.h"
#include "screenflow/views/UIScreenTransition.h"

namespace Brevant {

/// Base of every screen's and popup's view. It starts invisible, and shows and hides through its canvas group.
class BaseView : public Component, public IScreenView {
public:
    RectTransform& GetRectTransform() const override { return RectTransform::Of(Object()); }
    bool IsReadyToUse() const override { return isReadyToUse; }
    /// While it is fully shown and holds no input off. Its canvas group blocks raycasts exactly then.
    bool TakesInput() const final { return isShown && !isHoldingInput; }

    Task<> Open() override;
    Task<> Close() override;
    void Hide() override;
    void Show() override { UpdateAlpha(1); }
    void DestroySelf() override { Object().Destroy(); }

protected:
    virtual Ref<CanvasGroup> ViewRoot() const { return viewRoot; }
    virtual void SetViewRoot(Ref<CanvasGroup> group) { viewRoot = std::move(group); }
    const Ref<UIScreenTransition>& ScreenTransition() const { return screenTransition; }

    /// A derived view's share of the three engine callbacks that the base takes.
    virtual void AwakeEngineEvent() {}
    virtual void StartEngineEvent() {}
    virtual void OnDestroyEngineEvent() {}

    /// The view catches touches only while it is fully shown.
    void UpdateAlpha(float value);
    /// Keeps touches from the view, shown or not, until let go: a view that takes none while it animates in or out.
    void HoldInput(bool hold);

private:
    void Awake() final;
    void Start() final { StartEngineEvent(); }
    void OnDestroy() final;
    void ApplyInput();

    /// Those of the view's own object unless set.
    Ref<CanvasGroup> viewRoot;
    Ref<UIScreenTransition> screenTransition;
    bool isReadyToUse = false;
    bool isShown = false;
    bool isHoldingInput = false;

    DESCRIBE(BaseView, (Component, IScreenView), viewRoot, screenTransition)
};

} // namespace Brevant

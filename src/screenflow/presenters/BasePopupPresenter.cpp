#include "screenflow/presenters/BasePopupPresenter.h"

#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "screenflow/manager/RootUICanvas.h"

namespace Brevant {

/// Covers the screen just behind a popup. It is the view's sibling, so that the view can scale, fade and stop taking
/// touches without opening a way through.
class PopupBackdrop final : public Component, public IPressHandler {
public:
    static PopupBackdrop& Behind(PopupPresenter& popup) {
        SceneObject& object = World::Current().Create("PopupBackdrop", popup.GetViewParent());
        object.SetSiblingIndex(popup.ViewSiblingIndex());
        PopupBackdrop& backdrop = object.Add<PopupBackdrop>();
        backdrop.popup = popup;
        backdrop.image = object.Add<Image>();
        backdrop.image->color.a = 0;
        if (const auto* canvas = object.TryGetInParents<RootUICanvas>(); canvas && popup.PopupInfo().IsEnableBlur)
            backdrop.dim = canvas->popupDimColor;
        return backdrop;
    }

private:
    static constexpr float fadeSeconds = 0.15f;

    bool IsPopupOpen() const { return popup && popup->GetScreenStatus() == ScreenStatus::Opened; }

    void LateUpdate() override {
        const float step = Time::DeltaTime(TimeMode::Unscaled) / fadeSeconds;
        strength = std::clamp(strength + (IsPopupOpen() ? step : -step), 0.0f, 1.0f);
        image->color = {dim.r, dim.g, dim.b, dim.a * strength};
        if (!popup)
            Object().Destroy();
    }

    /// A popup that takes no touches yet, as while it pops in, is not closed by one that misses it either.
    void OnPointerClick(const PointerEvent&) override {
        if (IsPopupOpen() && popup->ViewTakesInput() && popup->PopupInfo().IsCloseWhenTapOutside)
            popup->CloseView();
    }

    Ref<PopupPresenter> popup;
    Ref<Image> image;
    Color dim{0, 0, 0, 0};
    float strength = 0;

    DESCRIBE(PopupBackdrop, (Component))
};

const PopupInfoAttribute& PopupPresenter::PopupInfo() const {
    if (const auto* info = Type().FindAttribute<PopupInfoAttribute>())
        return *info;
    throw std::logic_error(Type().name + " has no PopupInfoAttribute");
}

Task<> PopupPresenter::OnShown() {
    if (GetScreenStatus() == ScreenStatus::Opened && !backdrop)
        backdrop = PopupBackdrop::Behind(*this);
    signalBus.Fire(PopupShowedSignal{this});
    return EndOfFrame();
}

void PopupPresenter::OnGone() {
    if (backdrop)
        backdrop->Object().DestroyImmediate();
    signalBus.Fire(PopupHiddenSignal{this});
}

} // namespace Brevant

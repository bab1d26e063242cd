/*
 * Small helpers for a view's buttons and rectangle widths.
 */
#include "screenflow/presenters/ScreenExtensions.h"

#include "engine/ui/Button.h"

namespace Brevant::ExtensionMethod {

void OnRemoveButtonListener(const Component& view) {
    for (const Ref<Button>& button : view.Object().GetAllInChildren<Button>())
        button->OnClick.Clear();
}

// Reads the parent's width through `Size()` but writes the child's `size` field; the height stays.
void FillChildWidthWithParentWidth(RectTransform& childRect, const RectTransform& parentRect) {
    childRect.size.x = parentRect.Size().x;
}

} // namespace Brevant::ExtensionMethod

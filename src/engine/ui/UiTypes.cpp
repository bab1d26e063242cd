/*
 * Adds the UI's component types to a registry in three groups: the canvas and its infrastructure,
 * what the player sees and uses, and the helpers that arrange rectangles.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace Engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, EventSystem>();
    types.Add<Image, UILabel, Button, Slider, InputField, ScrollView>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter>();
}

} // namespace Engine

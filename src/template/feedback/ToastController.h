#pragma once

#include "engine/render/TextBlock.h"
#include "engine/scene/SceneObject.h"
#include "template/Prelude.h"

namespace Kandrel {

enum class ToastPosition { Bottom, Top, Center };

/// A short message that rises for a second and hides. A new one replaces the one that is showing.
class ToastController final : public Component {
public:
    void ShowToast(const std::string& message, float offsetX = 0, float offsetY = 0,
                   ToastPosition position = ToastPosition::Bottom);
    Ref<SceneObject> GetParentObj(ToastPosition position) const;

    Ref<SceneObject> bottomObj;
    Ref<SceneObject> topObj;
    Ref<SceneObject> centerObj;
    Ref<SceneObject> toastObj;
    Ref<TextBlock> txtToast;

    DESCRIBE(ToastController, (Component), bottomObj, topObj, centerObj, toastObj, txtToast)
};

} // namespace Kandrel

#pragma once

#include "engine/scene/SceneObject.h"
#include "template/Prelude.h"

namespace Kandrel {

/// The staged reveal of a reward offer's controls.
class KandrelAnimationHelper final {
public:
    /// Shows the free offer when `isActive`; otherwise the ad button and, two seconds later, the way to decline.
    /// `force` skips the change-over. A call ends whatever the one before still had to do.
    void SetActiveFreeObject(Ref<SceneObject> watchAdButton, Ref<SceneObject> noThanksButton,
                             Ref<SceneObject> freeObject, bool isActive, bool force = false);

private:
    Scope reveal;
};

} // namespace Kandrel

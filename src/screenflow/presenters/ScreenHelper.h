/*
 * Builds screen ids at the moment of the call, so one view class gives another id once the current
 * scene name changes.
 */
#pragma once

#include "screenflow/scenes/SceneDirector.h"

namespace Brevant::ScreenHelper {

/// "<current scene>/<view class>".
inline std::string GetScreenId(std::type_index view) {
    return SceneDirector::CurrentSceneName() + "/" + ShortNameOf(view);
}

template <class TView>
std::string GetScreenId() {
    return GetScreenId(typeid(TView));
}

} // namespace Brevant::ScreenHelper

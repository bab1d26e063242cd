#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A sleeping copy of an object and everything below it, in no scene. Described members are copied, dependencies
/// aside; references into the original point into the copy, other references and assets are shared.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& original);

} // namespace Engine

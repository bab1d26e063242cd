#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Quillaro {

/// Marks the room behind everything in the main scene.
class Background final : public Component {
    DESCRIBE(Background, (Component))
};

/// Marks a level's backdrop.
class LevelBackground final : public Component {
    DESCRIBE(LevelBackground, (Component))
};

} // namespace Quillaro

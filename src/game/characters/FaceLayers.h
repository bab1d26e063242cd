#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/data/GameTables.h"
#include "game/services/ItemService.h"

namespace Quillaro {

/// The three tinted layers of the girl's face, for the components that show her stored make-up.
struct FaceLayers {
    /// Switches on and tints each layer that has a colour stored. One that no longer exists is logged and skipped.
    void LoadMakeUp(const ItemService& items, const MiscParamColorBlueprint& colors, int level) const;

    Ref<SpriteRenderer> eyeLiner;
    Ref<SpriteRenderer> lipstick;
    Ref<SpriteRenderer> blush;

    DESCRIBE(FaceLayers, (), eyeLiner, lipstick, blush)
};

} // namespace Quillaro

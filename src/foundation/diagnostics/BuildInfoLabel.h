#pragma once

#include "engine/render/TextBlock.h"
#include "foundation/Prelude.h"
#include "foundation/config/GameVersion.h"

namespace Brevant {

/// Writes the build's version on its object's label, then hides it until somebody activates the object.
class BuildInfoLabel final : public Component {
private:
    void Start() override {
        gameInfoText = Object().Get<TextBlock>();
        gameInfoText->text = GameVersion::FullInfo;
        Object().SetActive(false);
    }

    Ref<TextBlock> gameInfoText;

    DESCRIBE(BuildInfoLabel, (Component))
};

} // namespace Brevant

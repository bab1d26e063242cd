/*
 * Tints the main character's face layers with the make-up stored for a level, by looking up each
 * stored id in the colour table.
 */
#include "game/characters/FaceLayers.h"

#include "engine/core/Log.h"

namespace Quillaro {

void FaceLayers::LoadMakeUp(const ItemService& items, const MiscParamColorBlueprint& colors, int level) const {
    using enum ItemType;
    for (const auto& [type, layer] : {std::pair{EyeLiner, eyeLiner}, {Lipstick, lipstick}, {Blush, blush}}) {
        const std::string id = items.GetData(DollType::MainCharacter, type, level).value_or("");
        // No stored id and an empty one both leave the layer untouched: neither switched off nor
        // recoloured.
        if (id.empty())
            continue;
        try {
            layer->color = colors.GetColorById(type, id);
            layer->SetEnabled(true);
        } catch (const std::logic_error& error) {
            Log::Warning(fmt::format("Skipped make-up of level {}: {}", level, error.what()));
        }
    }
}

} // namespace Quillaro

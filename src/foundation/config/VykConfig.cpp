/*
 * Indexes the settings objects by their concrete type, so that a lookup finds exactly that type
 * and never a derived one.
 */
#include "foundation/config/VykConfig.h"

namespace Brevant {

void VykConfig::RefreshData() {
    if (gameConfigs.empty())
        return;
    typeToGameConfig.clear();
    for (const auto& config : gameConfigs) {
        // Null entries are skipped before `typeid`, which throws on a null object and otherwise
        // gives the derived type.
        const IGameConfig* settings = config.get();
        if (settings && !typeToGameConfig.emplace(typeid(*settings), config).second)
            throw ContentError("VykConfig holds more than one " + ShortNameOf(typeid(*settings)));
    }
}

std::shared_ptr<IGameConfig> VykConfig::Find(std::type_index type) const {
    if (const auto found = typeToGameConfig.find(type); found != typeToGameConfig.end())
        return found->second;
    Log::Info("Don't find any game config with type = " + ShortNameOf(type));
    return nullptr;
}

} // namespace Brevant

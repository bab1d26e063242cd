/*
 * Looks each label's text up by current level, first scene and chat id as soon as the component is
 * injected.
 */
#include "game/level/Chats.h"

#include "engine/core/Log.h"

namespace Quillaro {

void ChatManager::OnInjected() {
    for (const auto& [key, label] : listChatConfig)
        label->text = ChatOf(key.empty() ? Object().name : key);
}

std::string ChatManager::ChatOf(const std::string& id) const {
    constexpr int firstScene = 1;
    const int level = levelManager->GetCurrentLevel();
    try {
        // `at` throws for a missing scene or chat, so one handler covers either gap.
        return levels->GetDataById(level).SceneRecords.at(firstScene).LevelChatRecords.at(id).Chat;
    } catch (const std::exception&) {
        Log::Warning(fmt::format("Level {} has no chat '{}'", level, id));
        return {};
    }
}

} // namespace Quillaro

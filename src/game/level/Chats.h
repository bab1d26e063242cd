#pragma once

#include "game/services/LevelManager.h"
#include "game/text/Typewriter.h"

namespace Quillaro {

struct ChatConfig {
    /// The chat's id in the level table. Left out, it is the name of the manager's object.
    std::string key;
    Ref<TextBlock> text;

    DESCRIBE(ChatConfig, (), key, text)
};

/// Fills labels with the current level's chats as the level is created, which is always in its first scene. A chat
/// that the table lacks is logged and leaves its label empty.
class ChatManager final : public Component {
    void OnInjected() override;
    std::string ChatOf(const std::string& id) const;

    std::vector<ChatConfig> listChatConfig;
    Injected<LevelBlueprint> levels;
    Injected<LevelManager> levelManager;

    DESCRIBE(ChatManager, (Component), listChatConfig, levels, levelManager)
};

/// Types a line of a story.
class TextLevelEffect final : public Typewriter {
public:
    TextLevelEffect() : Typewriter(0.05f) {}

    DESCRIBE(TextLevelEffect, (Typewriter))
};

} // namespace Quillaro

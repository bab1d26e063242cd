#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "engine/render/TextBlock.h"
#include "foundation/assets/IGameAssets.h"
#include "game/characters/FaceLayers.h"
#include "game/services/LevelManager.h"
#include "game/states/GameStateController.h"

namespace Quillaro {

/// What the two dolls that are dressed have in common.
class DressableDollView : public Component {
protected:
    /// Shows the body that the player chose.
    Task<> LoadCharacterSprite(std::string address);

    Injected<UserData> userData;
    Injected<KandrelLevelDataController> levels;

private:
    Ref<SpriteRenderer> spriteCharacter;
    Injected<IGameAssets> gameAssets;

    DESCRIBE(DressableDollView, (Component), spriteCharacter, userData, levels, gameAssets)
};

/// The girl. Making her starts the level's look afresh.
class DressUpDollView final : public DressableDollView, public FaceLayers {
public:
    void ActiveChat(bool isActive) { bubbleChatLeft->SetActive(isActive); }

private:
    void OnInjected() override;
    void InitData();
    void InitChat();
    void OnDoneBubbleChat();

    Ref<SceneObject> bubbleChatLeft;
    Ref<SceneObject> bubbleChatRight;
    Ref<TextBlock> txtLeft;
    Injected<SignalBus> signalBus;
    Injected<PreDressUpBlueprint> chats;
    Injected<LevelManager> levelManager;
    Injected<GameStateController> states;
    Injected<ItemService> itemService;
    Injected<MiscParamColorBlueprint> colors;

    DESCRIBE(DressUpDollView, (DressableDollView, FaceLayers), bubbleChatLeft, bubbleChatRight, txtLeft, signalBus,
             chats, levelManager, states, itemService, colors)
};

class DressUpBoyView final : public DressableDollView {
    void OnInjected() override;

    DESCRIBE(DressUpBoyView, (DressableDollView))
};

/// The intro, in which the doll is cut out of her sheet.
class CutDollView final : public Component {
    void Start() override;
    void OnDoneTimeline();

    Ref<TimelinePlayer> timeline;
    Injected<SignalBus> signalBus;

    DESCRIBE(CutDollView, (Component), timeline, signalBus)
};

} // namespace Quillaro

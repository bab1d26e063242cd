#pragma once

#include "engine/di/Container.h"
#include "foundation/assets/IGameAssets.h"
#include "game/characters/FaceLayers.h"
#include "game/data/GameData.h"

namespace Quillaro {

/// A doll in a level or a diorama, who wears the look stored for a level. Each garment appears when it has loaded;
/// one that no longer exists is logged and left off.
class CharacterView : public Component {
public:
    /// The player's own number, not a row of the level table.
    int Level = 0;

protected:
    /// Replaces whatever an earlier call put on. A slot without a bone is skipped.
    void LoadLook(DollType doll, Ref<SpriteRenderer> body, std::string bodyAddress,
                  std::initializer_list<ItemType> slots);

    Injected<ItemService> itemService;
    Injected<UserData> userData;

private:
    Task<> LoadBody(Scope& look, Ref<SpriteRenderer> body, std::string address);
    Task<> LoadSprite(Scope& look, Ref<SceneObject> place, std::string itemName);

    std::vector<DressUpComponent> bone;
    Injected<IGameAssets> gameAssets;
    Injected<Container> container;
    Injected<ItemOffsetBlueprint> itemOffsets;
    std::vector<Ref<SceneObject>> worn;
    Scope look;

    DESCRIBE(CharacterView, (Component), bone, itemService, userData, gameAssets, container, itemOffsets)
};

/// The girl, without her earrings and bracelet.
class MainCharacterData final : public CharacterView, public FaceLayers {
public:
    void SetLevel(int level);
    void LoadMainCharacter();

private:
    Ref<SpriteRenderer> mainSprite;
    Injected<MiscParamColorBlueprint> colors;

    DESCRIBE(MainCharacterData, (CharacterView, FaceLayers), mainSprite, colors)
};

class ICharacterData {
public:
    virtual ~ICharacterData() = default;

    virtual int GetLevel() const = 0;
    virtual void SetLevel(int level) = 0;
    /// Shows the character in that level's look or, without `isEnable`, its stand-in.
    virtual void BindData(int level, bool isEnable) = 0;
    virtual void LoadCharacterAsset() = 0;
};

class BoyCharacterData final : public CharacterView, public ICharacterData {
public:
    int GetLevel() const override { return Level; }
    void SetLevel(int level) override { Level = level; }
    void BindData(int level, bool isEnable) override;
    void LoadCharacterAsset() override;

private:
    Ref<SpriteRenderer> spriteCharacter;
    Ref<SceneObject> objEnable;
    Ref<SceneObject> objDisable;

    DESCRIBE(BoyCharacterData, (CharacterView), spriteCharacter, objEnable, objDisable)
};

} // namespace Quillaro

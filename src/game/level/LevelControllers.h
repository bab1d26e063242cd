#pragma once

#include "game/data/UserData.h"
#include "game/level/CutScenes.h"
#include "game/level/Directors.h"
#include "game/services/PreloadService.h"

namespace Quillaro {

/// A character whose place is stored for the diary.
struct CharPosition {
    Ref<SceneObject> characterObj;
    /// The address of its template.
    std::string key;

    DESCRIBE(CharPosition, (), characterObj, key)
};

/// The root of a level. It dresses the level's doll, starts the story when the walking doll has arrived, and at the
/// end stores where everybody stands.
class BaseLevelController : public Component {
public:
    /// Whether the story is waiting for the player's tap.
    bool IsWaiting() const;

    // For the author.
    /// Takes each character's key from its object's name.
    void GetKey();
    void RenameLevel();
    void TurnOnOffMask();

    /// In the order in which they are stored.
    std::vector<CharPosition> listCharacter;

protected:
    Injected<GameLevelData> gameLevelData;

private:
    virtual int SceneCount() const = 0;
    /// Scenes count from 1.
    virtual void ConfigScenePlayable(int scene) = 0;

    void OnInjected() override;
    void OnDestroy() override;
    void InitCharacter();
    void PreloadCharacter();
    void ActiveMain();
    void OnEndScene();
    void CompleteLevelAndSaveData();

    Ref<SceneObject> mainCharacter;
    Ref<SceneObject> mask;
    Injected<GameData> gameData;
    Injected<SignalBus> signalBus;
    Injected<UserData> userData;
    Injected<KandrelLevelDataController> levels;
    Injected<LevelManager> levelManager;
    Injected<PreloadService> preload;
    Injected<Container> container;
    bool isComplete = false;

    DESCRIBE(BaseLevelController, (Component), listCharacter, mainCharacter, mask, gameLevelData, gameData, signalBus,
             userData, levels, levelManager, preload, container)
};

/// A level of several scenes, of which one is active at a time.
class LevelController final : public BaseLevelController {
public:
    /// For the author: lists every scene below the root.
    void GetAllScene() { listSceneDirector = Object().GetAllInChildren<Timeline::SceneDirector>(true); }

    std::vector<Ref<Timeline::SceneDirector>> listSceneDirector;

private:
    int SceneCount() const override { return static_cast<int>(listSceneDirector.size()); }
    void ConfigScenePlayable(int scene) override;

    DESCRIBE(LevelController, (BaseLevelController), listSceneDirector)
};

/// A level whose whole story lies below one object.
class LevelTimelineController final : public BaseLevelController {
public:
    // For the author.
    void GetAllCutScene() { listTimeline = Object().GetAllInChildren<BaseTimeline>(); }
    void EnableAll() { ShowAll(true); }
    void DisableAll() { ShowAll(false); }

    std::vector<Ref<BaseTimeline>> listTimeline;

private:
    int SceneCount() const override { return 1; }
    void ConfigScenePlayable(int) override { timeline->SetActive(true); }
    void ShowAll(bool shown);

    Ref<SceneObject> timeline;

    DESCRIBE(LevelTimelineController, (BaseLevelController), timeline, listTimeline)
};

} // namespace Quillaro

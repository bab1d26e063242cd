#pragma once

#include "game/data/UserData.h"
#include "game/services/LevelManager.h"

namespace Quillaro {

/// A level as a diorama: its backdrop, and its characters where they stood when its story ended.
class MapDataSaved final : public Component {
public:
    /// Each thing appears when it has loaded, the characters only with `isShow`. One that no longer exists is logged
    /// and left out.
    void SetLevel(int level, bool isShow);

    /// The player's own number, not a row of the level table.
    int Level = 0;

private:
    void LoadCharacter();
    Task<> SpawnBg();
    Task<> SpawnElement(MapData stored);

    Ref<SceneObject> background;
    Ref<SceneObject> objCharacter;
    Injected<IGameAssets> gameAssets;
    Injected<LevelManager> levelManager;
    Injected<UserData> userData;
    Injected<Container> container;

    DESCRIBE(MapDataSaved, (Component), background, objCharacter, gameAssets, levelManager, userData, container)
};

} // namespace Quillaro

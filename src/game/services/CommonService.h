#pragma once

#include "game/services/PreloadService.h"
#include "game/services/ScreenHandler.h"
#include "game/services/TutorialManager.h"
#include "template/internet/IInternetService.h"

namespace Quillaro {

/// What the states and screens share: the way into a level, coin rewards, the popups and small scene chores.
class CommonService final : public Owner {
public:
    CommonService(SignalBus& signalBus, LevelManager& levelManager, const PreDressUpBlueprint& chats,
                  PreloadService& preload, KandrelInventoryDataController& inventory, ScreenHandler& screens,
                  TutorialManager& tutorial, IInternetService& internet)
        : signalBus(signalBus), levelManager(levelManager), chats(chats), preload(preload), inventory(inventory),
          screens(screens), tutorial(tutorial), internet(internet) {}

    /// Starts the current level, with its chat if it has one, once the device is online and the popup that says it
    /// is not has closed.
    void GoToPreOrDressUpState();
    void CheckInternetStatus();
    void OpenSetting();
    /// The coins fly from `position` to the counter.
    Task<> AddCoin(int coin, Ref<RectTransform> position);

    /// Rocks the object by `angle` degrees to either side for as long as it lives.
    static void DOShake(Ref<SceneObject> object, float angle);
    static void DestroyAllChild(Ref<SceneObject> object);
    static void SetParentChild(Ref<SceneObject> oldParent, Ref<SceneObject> newParent);
    /// The diary spread that holds a level.
    static int GetIndex(int level) { return (level + 1) / 2; }

private:
    Task<> StartWhenOnline(Scope& start);

    SignalBus& signalBus;
    LevelManager& levelManager;
    const PreDressUpBlueprint& chats;
    PreloadService& preload;
    KandrelInventoryDataController& inventory;
    ScreenHandler& screens;
    TutorialManager& tutorial;
    IInternetService& internet;
    Scope start;
};

} // namespace Quillaro

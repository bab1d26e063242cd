/*
 * Wires the game's containers: one installer for the app, one for the loading scene and one for
 * the main scene. Each first runs the installer it builds on, then adds its own bindings. In the
 * main scene the states are found through the type registry, and the signals they and the services
 * exchange are declared last.
 */
#include "game/bootstrap/Installers.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "foundation/BrevantInstaller.h"
#include "game/bootstrap/LoadingScenePresenter.h"
#include "game/level/Markers.h"
#include "game/services/CommonService.h"
#include "game/services/ItemService.h"
#include "game/services/QuillaroSoundService.h"
#include "game/states/GameState.h"
#include "game/states/GameStateController.h"
#include "screenflow/manager/ScreenManager.h"
#include "screenflow/presenters/ScreenExtensions.h"
#include "styling/hand/HandController.h"
#include "styling/hand/VfxManager.h"
#include "styling/input/PlayerInput.h"
#include "styling/input/PlayerInputSystem.h"
#include "template/installers/KandrelInstaller.h"

namespace Quillaro {

void BriskoProjectContext::InstallBindings(Container& container) {
    BrevantInstaller::InstallBindings(container);
    // The template is loaded here, while installing, and not when the object is first wanted.
    container.Bind<EventSystem>()
        .FromTemplate(AssetDatabase::Current().LoadResource<ObjectTemplate>("EventSystem"))
        .Eager();
    KandrelInstaller::InstallBindings(container, ToastController);
    container.Bind<ScreenHandler>().Eager();
    // This resolves at once instead of binding, so it must stay after whatever binds
    // ScreenManager.
    container.Resolve<ScreenManager>().DisableBackToClose();
}

void LoadingSceneInstaller::InstallBindings(Container& container) {
    BaseSceneInstaller::InstallBindings(container);
    ExtensionMethod::InitScreenManually<LoadingScenePresenter>(container, false);
}

void MainSceneInstaller::InstallBindings(Container& container) {
    BaseSceneInstaller::InstallBindings(container);
    container.Bind<GameStateController>().AsInterfacesAndSelf().Eager();
    // States are found by their base class, so a new one needs no line here, but it must be
    // registered with the TypeRegistry, or the controller never receives it. They are bound as
    // IState for the controller.
    for (const TypeInfo* state : TypeRegistry::Current().DerivedFrom(typeid(IGameState)))
        container.Bind(*state).As<IState>().Into<GameStateController>();
    container.Bind<PlayerInput>().FromNewObject().Eager();
    container.Bind<Background>().FromScene().Eager();
    container.Bind<LevelManager>().Eager();
    container.Bind<PreloadService>().Eager();
    // Taken from the scene, not constructed, so the component arrives with its described
    // `animator` reference.
    container.Bind<CameraController>().FromScene().Eager();
    container.Bind<GameData>().Eager();
    container.Bind<TutorialManager>().Eager();
    container.Bind<QuillaroSoundService>().Eager();
    container.Bind<GameLevelData>().Eager();
    container.Bind<CommonService>().Eager();
    container.Bind<ItemService>().Eager();
    container.Bind<VfxManager>().Eager();
    container.Bind<PlayerInputSystem>().AsInterfaces().Eager();
    // Bound under the interface, which is what classes such as CameraController inject; ask for
    // IDataConfig, not DataConfig.
    container.Bind<DataConfig>().As<IDataConfig>().Eager();
    // Built from the template in the `hand` field, which must be set before the installer runs.
    container.Bind<HandController>().FromTemplate(hand).Eager();
    DeclareSignals(container);
}

// Names every signal struct of GameSignals.h, in no order that matters to the list. A signal added
// there has to be added here too to be declared in this scene.
void MainSceneInstaller::DeclareSignals(Container& container) {
    container.DeclareSignals<
        ChangeGameStateSignal, ChatPreDressUpDone, DoneCutTimelineSignal, StartChatPreDressUp, DressUpSignal,
        TakeItemOffSignal, TakeItemOnSignal, EndDragSignal, MakeUpMinorStepCompleteSignal, CanStartGameSignal,
        StartTimeLineSignal, SaveDiarySignal, DoneWriteDiaryStory, EndSceneSignal, PlayerSwipeOrientSignal,
        StartGameSignal, PlayEndSignal, InitBoyDataSignal, UpdateDataDiaryStory, InitDiaryStoryComplete,
        StartMakeUpSignal, ResetMakeUpSignal, ConfigButtonStatus, MakeUpItemMoveSignal, ResetItemMakeUp, MakeUpItem,
        DoneAnAction, ResetLipstick, BrushAnimSignal, BuyItemComplete, OnMouseDownSignal, OnMouseSignal,
        OnMouseUpSignal, DragSucceedSignal, TurnOffColliderSignal, MakeUpSignal>();
}

} // namespace Quillaro

/*
 * Fills the containers of the tool's two scenes. The authoring scene gets its screen, the game
 * states with their controller, and the services, input and hand that it shares with the game,
 * then the signals. The loading scene gets only its screen beyond what the base installer binds.
 * Both start with the base installer.
 */
#include "game/tool/ToolInstaller.h"

#include "engine/core/TypeRegistry.h"
#include "game/bootstrap/Installers.h"
#include "game/services/CommonService.h"
#include "game/services/ItemService.h"
#include "game/services/QuillaroSoundService.h"
#include "game/states/GameState.h"
#include "game/states/GameStateController.h"
#include "game/tool/ToolController.h"
#include "game/tool/ToolScreen.h"
#include "screenflow/presenters/ScreenExtensions.h"
#include "styling/hand/HandController.h"
#include "styling/hand/VfxManager.h"
#include "styling/input/PlayerInput.h"
#include "styling/input/PlayerInputSystem.h"

namespace Quillaro {

void ToolInstaller::InstallBindings(Container& container) {
    BaseSceneInstaller::InstallBindings(container);
    ExtensionMethod::InitScreenManually<ToolScreenPresenter>(container, false);
    container.Bind<HeldGameFlow>();
    container.Bind<GameStateController>().AsInterfacesAndSelf().Eager();
    // Each registered type derived from IGameState is bound as an IState for GameStateController,
    // so a new state has to be in the type registry, not in this list. One missing there is left
    // out here without an error.
    for (const TypeInfo* state : TypeRegistry::Current().DerivedFrom(typeid(IGameState)))
        container.Bind(*state).As<IState>().Into<GameStateController>();
    container.Bind<ToolData>().Eager();
    container.Bind<PlayerInput>().FromNewObject().Eager();
    container.Bind<LevelManager>().Eager();
    container.Bind<PreloadService>().Eager();
    container.Bind<CameraController>().FromScene().Eager();
    container.Bind<GameData>().Eager();
    container.Bind<QuillaroSoundService>().Eager();
    container.Bind<GameLevelData>().Eager();
    container.Bind<TutorialManager>().Eager();
    container.Bind<CommonService>().Eager();
    container.Bind<ItemService>().Eager();
    container.Bind<VfxManager>().Eager();
    container.Bind<PlayerInputSystem>().AsInterfaces().Eager();
    container.Bind<Tool::DataConfig>().As<IDataConfig>().Eager();
    // The template is read from the installer's own field, so `hand` has to be filled before the
    // bindings are installed.
    container.Bind<HandController>().FromTemplate(hand).Eager();
    // All of the main scene's, not fewer: the items on the pages listen to some of the others.
    MainSceneInstaller::DeclareSignals(container);
}

void ToolLoadingSceneInstaller::InstallBindings(Container& container) {
    BaseSceneInstaller::InstallBindings(container);
    ExtensionMethod::InitScreenManually<ToolLoadingScreenPresenter>(container, false);
}

} // namespace Quillaro

#include "game/GameTypes.h"

#include "game/bootstrap/Installers.h"
#include "game/bootstrap/LoadingScenePresenter.h"
#include "game/camera/CameraController.h"
#include "game/data/RecordTypes.h"
#include "game/data/TableTypes.h"
#include "game/debug/DebugAids.h"
#include "game/level/StoryTypes.h"
#include "game/screens/ScreenTypes.h"
#include "game/states/StateTypes.h"
#include "game/text/Typewriter.h"
#include "game/tool/ToolTypes.h"

namespace Quillaro {

// Each feature registers its types in a file of its own: one file that described them all was the slowest to compile.
void RegisterGameTypes(TypeRegistry& types) {
    RegisterRecordTypes(types);
    RegisterTableTypes(types);
    types.Add<BriskoProjectContext, LoadingSceneInstaller, MainSceneInstaller, LoadingScenePresenter>();
    RegisterStateTypes(types);
    types.Add<CameraController, TextTypingEffect>();
    RegisterScreenTypes(types);
    RegisterToolTypes(types);
    types.Add<TestCode, TestSceneInstaller, CreativeController>();
    RegisterStoryTypes(types);
}

} // namespace Quillaro

template const Engine::TypeInfo& Engine::TypeOf<Quillaro::LoadingScenePresenter>();

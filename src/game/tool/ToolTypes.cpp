/*
 * Adds the tool's installers, screens and page components to the registry, and holds the compiled
 * descriptions of its two presenters.
 */
#include "game/tool/ToolTypes.h"

#include "game/tool/ToolEditor.h"
#include "game/tool/ToolInstaller.h"
#include "game/tool/ToolScreen.h"

namespace Quillaro {

void RegisterToolTypes(TypeRegistry& types) {
    types.Add<ToolInstaller, ToolLoadingSceneInstaller, ToolLoadingScreenPresenter, ToolScreenPresenter,
              ToolScreenView>();
    types.Add<ToolController, ToolPage, ToolPaper, ToolCharacters, ToolEditor>();
}

} // namespace Quillaro

// ToolScreen.h declares these two extern, so this is where the linker finds them.
template const Engine::TypeInfo& Engine::TypeOf<Quillaro::ToolScreenPresenter>();
template const Engine::TypeInfo& Engine::TypeOf<Quillaro::ToolLoadingScreenPresenter>();

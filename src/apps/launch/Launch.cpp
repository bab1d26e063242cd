#include "apps/launch/Launch.h"

#include "blueprints/BlueprintTypes.h"
#include "foundation/FoundationTypes.h"
#include "screenflow/ScreenFlowTypes.h"

namespace Quillaro::Launch {

void RegisterAllTypes(Engine::TypeRegistry& types) {
    Brevant::RegisterFoundationTypes(types);
    Rowvane::RegisterBlueprintTypes(types);
    Brevant::RegisterScreenFlowTypes(types);
}

void Start(Engine::App& app, const Options& options) {
    app.Launch("ProjectContext", options.firstScene);
}

} // namespace Quillaro::Launch

/*
 * Joins the layers of the game into one app: `RegisterAllTypes` fills the type registry, and
 * `Start` fills the app's container and launches the first scene.
 */
#include "apps/launch/Launch.h"

#include "blueprints/BlueprintTypes.h"
#include "foundation/FoundationTypes.h"
#include "game/GameTypes.h"
#include "platform/sdk/SdkStandIns.h"
#include "screenflow/ScreenFlowTypes.h"
#include "services/ServiceTypes.h"
#include "styling/StylingTypes.h"
#include "template/TemplateTypes.h"
#include "template_screens/TemplateScreenTypes.h"

namespace Quillaro::Launch {

void RegisterAllTypes(Engine::TypeRegistry& types) {
    Platform::RegisterSdkTypes(types);
    Brevant::RegisterFoundationTypes(types);
    Rowvane::RegisterBlueprintTypes(types);
    Brevant::RegisterScreenFlowTypes(types);
    Services::RegisterServiceTypes(types);
    Kandrel::RegisterTemplateTypes(types);
    Kandrel::RegisterTemplateScreenTypes(types);
    RegisterGameTypes(types);
    RegisterStylingTypes(types);
}

void Start(Engine::App& app, const Options& options) {
    Engine::Container& container = Engine::SceneLoader::Current().AppContainer();
    Platform::BindSdkStandIns(container, {.remoteConfigFile = options.remoteConfig});
    // An empty `std::function` throws when called, and a program need not give one.
    if (options.bindings)
        options.bindings(container);
    // Comes last, so that the first scene finds all bindings in place.
    app.Launch("ProjectContext", options.firstScene);
}

} // namespace Quillaro::Launch

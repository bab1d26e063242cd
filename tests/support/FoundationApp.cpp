/*
 * Builds a test app on the foundation layer and gives tests a way to open scenes and tap objects.
 * The settings are completed before the base class sees them; then the bindings are made, and the
 * container starts last, when all of them are in place.
 */
#include "support/FoundationApp.h"

#include "blueprints/BlueprintTypes.h"
#include "engine/ui/EventSystem.h"
#include "foundation/BrevantInstaller.h"
#include "foundation/FoundationTypes.h"
#include "foundation/sound/SoundSetting.h"
#include "screenflow/ScreenFlowTypes.h"

namespace Testing {

using namespace Brevant;

namespace {

TestAppSettings WithFoundation(TestAppSettings settings) {
    settings.shippedContent = true;
    // `try_emplace` keeps a file that the test brought under the same address.
    settings.files.try_emplace("Resources/GameConfigs/VykConfig.yaml", "type: VykConfig");
    settings.files.try_emplace("CanvasScene.yaml", R"(
children:
  Canvas: {extends: RootUICanvas}
  Installer: {BaseSceneInstaller: {rootUICanvas: ../Canvas}})");
    // The test's own callback is copied into the new one before it is replaced, and runs after the
    // shared types are registered.
    settings.registerTypes = [more = settings.registerTypes](TypeRegistry& types) {
        RegisterFoundationTypes(types);
        Rowvane::RegisterBlueprintTypes(types);
        RegisterScreenFlowTypes(types);
        if (more)
            more(types);
    };
    return settings;
}

} // namespace

FoundationApp::FoundationApp(const TestAppSettings& settings, const Installation& install)
    : TestApp(WithFoundation(settings)) {
    BrevantInstaller::InstallBindings(Container());
    if (install)
        install(Container());
    // Asked only after `install` has run, so that a test's own binding wins.
    if (!Container().IsBound(typeid(SoundSetting)))
        Container().Bind<SoundSetting>();
    Instantiate("EventSystem");
    Container().Start();
}

Scene& FoundationApp::OpenScene(std::string_view address) {
    return SceneLoader::Current().Open(*AssetDatabase::Current().Load<ObjectTemplate>(address));
}

void FoundationApp::Click(SceneObject& target) {
    const std::optional<Vector2> point = EventSystem::FindTapPoint(target);
    // Fails at once instead of waiting for the object to become reachable.
    if (!point)
        throw std::runtime_error("No tap reaches " + target.Path());
    Tap(*point);
}

} // namespace Testing

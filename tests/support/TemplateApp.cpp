/*
 * Builds an app with the template installed and, unless told otherwise, does the loading screen's
 * work by hand: user data, then tables, then the scene "Stage". `Prepare` first adds the
 * configuration, that scene and the type registrations to the test's settings. The test fixture
 * keeps settings and data folder outside the app, which is what lets a second app start on what
 * the first one stored.
 */
#include "support/TemplateApp.h"

#include "blueprints/BlueprintTypes.h"
#include "blueprints/loading/BlueprintReaderManager.h"
#include "screenflow/manager/IScreenManager.h"
#include "screenflow/scenes/SceneDirector.h"
#include "services/ServiceTypes.h"
#include "template/TemplateTypes.h"
#include "template/installers/KandrelInstaller.h"
#include "template/records/UserDataManager.h"

namespace Testing {

using namespace Kandrel;

namespace {

constexpr const char* stage = R"(
children:
  Camera:
    position: [0, 0, -40]
    Camera: {backgroundColor: "#FFDDE4"}
  Canvas: {extends: RootUICanvas}
  Installer: {BaseSceneInstaller: {rootUICanvas: ../Canvas}}
)";

TestAppSettings Prepare(TestAppSettings settings) {
    const std::string config = "Resources/GameConfigs/VykConfig.yaml";
    // `try_emplace` leaves an entry that the test has already given, so a test can bring its own
    // configuration or its own stage.
    settings.files.try_emplace(config, ReadFile(Testing::ShippedInstallation().assets / config));
    settings.files.try_emplace("Stage.yaml", stage);
    // The test's function is copied into `above` before the assignment replaces it. Calling
    // `settings.registerTypes` from inside would lose it. It runs last, when the types it may
    // build on are registered.
    settings.registerTypes = [above = settings.registerTypes](TypeRegistry& types) {
        Platform::RegisterSdkTypes(types);
        RegisterBlueprintTypes(types);
        RegisterServiceTypes(types);
        RegisterTemplateTypes(types);
        if (above)
            above(types);
    };
    return settings;
}

} // namespace

TemplateApp::TemplateApp(const TemplateAppSettings& settings)
    : FoundationApp(Prepare(settings), [&](Engine::Container& container) {
          sdk.emplace(*this, settings.remoteValues);
          KandrelInstaller::InstallBindings(container, AssetDatabase::Current().Load<ObjectTemplate>("Toast"));
          // Comes after the template's bindings, so that the test can build on them.
          if (settings.install)
              settings.install(container);
      }) {
    if (!settings.loaded)
        return;

    Await(Get<UserDataManager>().LoadUserData());
    Await(Get<BlueprintReaderManager>().LoadBlueprint());
    SceneDirector::CurrentSceneName() = "Stage";
    OpenScene("Stage");
}

Ref<SceneObject> TemplateApp::Show(std::string_view address) {
    return Instantiate(address, Get<IScreenManager>().CurrentRootScreen);
}

void TemplateTest::Launch() {
    // Takes only what was committed, so unsaved changes are lost as in a crash. It must be read
    // before `emplace` destroys the old app, which owns the machine.
    if (app)
        settings.preferences = std::make_shared<Preferences>(app->machine.preferences->Committed());
    settings.dataFolder = dataFolder.Path();
    app.emplace(settings);
}

void TemplateTest::Relaunch(TimeSpan away) {
    // The frame that delivers the quit is the app's chance to save, before `Launch` reads the
    // committed preferences.
    app->Send(WindowEvents::Quit{});
    // Reads the old app's simulated clock while that app still exists. A quit at 10:00 UTC with
    // `away` at two hours starts the next app at 12:00 UTC.
    settings.calendar.startUtc = Calendar::UtcNow() + away;
    Launch();
}

} // namespace Testing

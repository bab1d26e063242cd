#include "support/TestApp.h"

namespace Testing {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

AppSettings Prepare(const TestAppSettings& settings, const TempFolder& content) {
    AppSettings prepared{.registerTypes = settings.registerTypes, .seed = settings.seed, .calendar = settings.calendar};
    if (settings.shippedContent) {
        const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
        prepared.contentFolders = {build / "content", build.parent_path() / "Assets"};
    }
    for (const auto& [name, text] : settings.files)
        content.Write(name, text);
    prepared.contentFolders.push_back(content.Path());
    return prepared;
}

} // namespace

TestApp::TestApp(const TestAppSettings& settings) : app(Prepare(settings, content)) {}

Ref<SceneObject> TestApp::Instantiate(std::string_view address, Ref<SceneObject> parent) {
    const auto original = AssetDatabase::Current().Load<ObjectTemplate>(address);
    return SceneLoader::Current().CurrentContainer().Instantiate(original, std::move(parent));
}

void TestApp::Skip(double seconds) {
    Scheduler::Current().SettleWorkers();
    app.Frame(seconds);
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Skip(frameSeconds);
}

void TestApp::RunFor(double seconds) {
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double elapsed = 0; !condition(); elapsed += frameSeconds) {
        if (elapsed >= seconds)
            return false;
        Step();
    }
    return true;
}

} // namespace Testing

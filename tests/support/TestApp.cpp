/*
 * Runs the engine on a headless machine, one frame at a time and only when a test asks. Every way
 * of passing time ends in `Skip`, which settles the workers and then runs a frame. Input is posted
 * to the machine's window and followed by a frame that delivers it, so a gesture has been seen by
 * the app when its method returns. The pointer's last position is kept between calls, because a
 * release happens where the pointer was left.
 */
#include "support/TestApp.h"

#include "engine/render/Camera.h"

namespace Testing {

using namespace Engine;
using WindowEvents::Pointer;
namespace fs = std::filesystem;

namespace {

AppSettings Prepare(const TestAppSettings& settings, const TempFolder& content) {
    AppSettings prepared{.registerTypes = settings.registerTypes, .seed = settings.seed, .calendar = settings.calendar};
    const Platform::Installation installation = ShippedInstallation();
    if (settings.shippedContent)
        prepared.contentFolders = {installation.builtContent, installation.assets};
    else
        prepared.contentFolders = {installation.builtContent / "Fonts"};
    for (const auto& [name, text] : settings.files)
        content.Write(name, text);
    // The test's folder goes last, after the shipped ones whose files it is to replace.
    prepared.contentFolders.push_back(content.Path());
    return prepared;
}

} // namespace

Platform::Installation ShippedInstallation() {
    Platform::Installation installation = Platform::Installation::Find();
    // An empty variable counts as unset. Only the assets are redirected, while the built content
    // stays where the installation has it.
    if (const char* assets = std::getenv("QUILLARO_ASSETS"); assets && *assets)
        installation.assets = assets;
    return installation;
}

// Members are initialised in the order of their declaration, so `content` and `data` must stay
// declared before `machine` and `app`. They are then also destroyed after them, and the folders
// outlast the app that uses them.
TestApp::TestApp(const TestAppSettings& settings)
    : machine(settings.dataFolder.empty() ? data.Path() : settings.dataFolder, settings.preferences),
      app(machine.GetDevice(), Prepare(settings, content)) {}

Ref<SceneObject> TestApp::Instantiate(std::string_view address, Ref<SceneObject> parent) {
    const auto original = AssetDatabase::Current().Load<ObjectTemplate>(address);
    return SceneLoader::Current().CurrentContainer().Instantiate(original, std::move(parent));
}

void TestApp::Skip(double seconds) {
    // Finishing background work first makes its results arrive in the same frame on every run,
    // however the threads are timed.
    Scheduler::Current().SettleWorkers();
    app.Frame(seconds);
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Skip(frameSeconds);
}

void TestApp::RunFor(double seconds) {
    // Rounds to whole frames: 0.5 seconds give 30, and 0.008 seconds, less than half a frame, give
    // none.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts.
    for (double elapsed = 0; !condition(); elapsed += frameSeconds) {
        if (elapsed >= seconds)
            return false;
        Step();
    }
    return true;
}

void TestApp::Send(WindowEvent event) {
    machine.window.Post(std::move(event));
    Step();
}

void TestApp::Press(Vector2 position) {
    // The assignment inside the event also remembers the position, for `Release` to use.
    Send(Pointer{Pointer::Action::Down, pointer = position});
}

void TestApp::Move(Vector2 position) {
    Send(Pointer{Pointer::Action::Move, pointer = position});
}

void TestApp::Release() {
    Send(Pointer{Pointer::Action::Up, pointer});
}

void TestApp::Tap(Vector2 position) {
    // Down and up arrive in separate frames, so a tap takes two.
    Press(position);
    Release();
}

void TestApp::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // Starts at 1 because the press was already at `from`. From x = 0 to 100 in 10 frames it moves
    // to 10, 20 and so on up to exactly 100, and press and release add a frame each.
    for (int frame = 1; frame <= frames; ++frame)
        Move(glm::mix(from, to, float(frame) / frames));
    Release();
}

void TestApp::PressKey(Key key) {
    // Posted without a frame of its own, so the key goes down and up within one frame, unlike a
    // tap.
    machine.window.Post(WindowEvents::KeyChange{key, true});
    Send(WindowEvents::KeyChange{key, false});
}

Vector2 TestApp::ToScreen(Vector2 world) {
    return Camera::Main()->WorldToScreenPoint(world);
}

Vector2 TestApp::ToScreen(const SceneObject& object) {
    const auto* collider = object.TryGet<Collider2D>();
    return ToScreen(collider ? collider->Bounds().Center() : Vector2(object.Position()));
}

unsigned TestApp::RgbAt(const Pixels& frame, Vector2 position) {
    // Screen positions count y from the bottom and the rows of the frame from the top: at a height
    // of 1920, y = 0 is row 1919. The position must lie inside the frame, since y = 1920 would
    // give row -1.
    const Pixel pixel = frame.At(int(position.x), frame.size.y - 1 - int(position.y));
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

} // namespace Testing

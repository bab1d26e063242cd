/*
 * Builds the headless app for the fuzz targets so that runs repeat: the seed and the simulated
 * date are fixed, and a given HttpClient replaces the machine's own.
 */
#include "FuzzApp.h"

#include "platform/common/Installation.h"

namespace Fuzzing {

using namespace Engine;

namespace {

Device WithHttp(Device device, HttpClient* http) {
    return http ? Device{device.window,      device.graphics, device.decoders, device.audio,
                         device.preferences, *http,           device.system}
                : device;
}

AppSettings Prepare(const FuzzAppSettings& settings) {
    const Platform::Installation installation = Platform::Installation::Find();
    return {.contentFolders = settings.shippedContent ? std::vector{installation.builtContent, installation.assets}
                                                      : std::vector{installation.builtContent / "Fonts"},
            .registerTypes = settings.registerTypes,
            .seed = 1,
            .calendar = Calendar::Simulation{DateTime::From(2024, 5, 1)}};
}

} // namespace

// Relies on the order of the members: machine before device, device before app.
FuzzApp::FuzzApp(const FuzzAppSettings& settings)
    : device(WithHttp(machine.GetDevice(), settings.http)), app(device, Prepare(settings)) {}

// Workers settle before the frame, so their results do not depend on thread timing.
void FuzzApp::Step() {
    Scheduler::Current().SettleWorkers();
    app.Frame(1.0 / 60);
}

} // namespace Fuzzing

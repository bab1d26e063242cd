/*
 * Assembles the player's computer from its SDL, Linux and network parts and lists them in one
 * Device. Desktop owns a Machine whose constructor starts the parts one after another, and
 * GetDevice can be called once that has succeeded.
 */
#include "platform/desktop/Desktop.h"

#include "platform/common/CurlHttpClient.h"
#include "platform/common/Memory.h"
#include "platform/common/SdlDecoders.h"
#include "platform/common/SqlitePreferences.h"
#include "platform/desktop/LinuxSystem.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlWindow.h"

namespace Platform {

// Members are built in the order they are declared: `system` must come before `preferences`, which
// takes its data folder from the system's facts.
struct Desktop::Machine {
    explicit Machine(const DesktopOptions& options)
        : system(options), preferences(options.keepPreferences ? OpenSqlitePreferences(system.Facts().dataFolder)
                                                               : std::make_unique<Preferences>()),
          window(options.title) {
        window.SetIcon(options.icon);
        http.offline = options.network == NetworkMode::Off;
    }

    LinuxSystem system;
    std::unique_ptr<Preferences> preferences;
    SdlWindow window;
    SdlDecoders decoders;
    std::unique_ptr<AudioOutput> audio = OpenSdlAudio();
    CurlHttpClient http;
};

// The comma makes GiveLargeBlocksBack run before the Machine is allocated.
Desktop::Desktop(const DesktopOptions& options)
    : machine((GiveLargeBlocksBack(), std::make_unique<Machine>(options))) {}

Desktop::~Desktop() = default;

Device Desktop::GetDevice() {
    return {machine->window, machine->window.GetGraphics(), machine->decoders,
            *machine->audio, *machine->preferences,         machine->http,
            machine->system};
}

} // namespace Platform

#pragma once

#include "engine/core/Ambient.h"
#include "engine/device/AudioOutput.h"
#include "engine/device/Decoders.h"
#include "engine/device/Graphics.h"
#include "engine/device/HttpClient.h"
#include "engine/device/Preferences.h"
#include "engine/device/System.h"
#include "engine/device/Window.h"

namespace Engine {

/// Everything the engine asks of a machine. The platform owns the members and outlives the app.
struct Device {
    Window& window;
    Graphics& graphics;
    Decoders& decoders;
    AudioOutput& audio;
    Preferences& preferences;
    HttpClient& http;
    System& system;
};

/// Makes a device the current one for as long as it lives.
class DeviceInUse : public Device, public Ambient<DeviceInUse> {
public:
    explicit DeviceInUse(const Device& device) : Device(device) {}
};

/// The machine that the app runs on.
inline const Device& CurrentDevice() {
    return DeviceInUse::Current();
}

/// In pixels. Screen positions count from the bottom left corner.
inline Vector2 ScreenSize() {
    return CurrentDevice().window.Size();
}

} // namespace Engine

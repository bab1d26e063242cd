#pragma once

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

} // namespace Engine

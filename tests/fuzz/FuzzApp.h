#pragma once

#include <cstdint>
#include <span>

#include "engine/App.h"
#include "engine/core/Log.h"
#include "platform/headless/Headless.h"
#include "support/TempFolder.h"

// Every fuzz target defines this; libFuzzer or Replay.cpp calls it with each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzzing {

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Answers every request with the body that the input gives it.
class CannedHttp final : public Engine::HttpClient {
public:
    void Get(const Engine::HttpRequest&, const Sink& sink) override { sink(body); }

    std::string body;
};

struct FuzzAppSettings {
    std::function<void(Engine::TypeRegistry&)> registerTypes;
    /// Null for the machine's own client, which the headless platform keeps offline.
    Engine::HttpClient* http = nullptr;
    /// Mounts the shipped content, built and as written, beside the fonts.
    bool shippedContent = false;
};

/// The headless engine with nothing but the fonts, made once for a whole run. What it logs is dropped, or a run
/// would spend its time printing. Its data folder is a temporary one; nothing is written anywhere else.
class FuzzApp {
public:
    explicit FuzzApp(const FuzzAppSettings& settings = {});

    /// Runs frames until `task` is done. Gives false if it never is.
    template <class T>
    bool Finish(const Engine::Task<T>& task, int frames = 600) {
        for (int i = 0; i < frames && !task.IsDone(); ++i)
            Step();
        return task.IsDone();
    }
    void Step();

    Engine::Log::Redirect silence{[](Engine::Log::Level, std::string_view) {}};
    Testing::TempFolder data;
    Platform::Headless machine{data.Path()};
    Engine::Device device;
    Engine::App app;
};

} // namespace Fuzzing

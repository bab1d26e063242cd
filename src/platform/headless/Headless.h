#pragma once

#include <atomic>
#include <deque>

#include "platform/common/CurlHttpClient.h"
#include "platform/common/Memory.h"
#include "platform/common/SdlDecoders.h"

namespace Platform {

/// A screen that nobody sees and whose input is posted by hand.
class HeadlessWindow final : public Window {
public:
    /// The event arrives with the next frame.
    void Post(WindowEvent event) { posted.push_back(std::move(event)); }

    PixelSize Size() const override { return size; }
    Rect SafeArea() const override { return safeArea.value_or(Window::SafeArea()); }
    bool IsVisible() const override { return isShown; }
    void PollEvents(std::vector<WindowEvent>& events) override;
    void Present() override {}

    PixelSize size{540, 960};
    std::optional<Rect> safeArea;
    /// Shown, every frame is drawn as into a window, though nobody sees it.
    bool isShown = false;

private:
    std::vector<WindowEvent> posted;
};

/// Plays nothing and remembers everything.
class RecordingAudio final : public AudioOutput {
public:
    struct Playback {
        std::string name; ///< The file's name without its extension.
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
    };

    std::unique_ptr<Sound> Open(const std::filesystem::path& file) override;

    /// Every sound ever started, oldest first, as it is now.
    const std::deque<Playback>& Playbacks() const { return playbacks; }
    std::vector<std::string> Names() const;

private:
    std::deque<Playback> playbacks;
};

class HeadlessSystem final : public System {
public:
    explicit HeadlessSystem(CurlHttpClient& http) : http(http) {}

    /// Off, every request fails too.
    void SetNetworkReachable(bool reachable) { http.offline = !reachable; }

    const DeviceFacts& Facts() const override { return facts; }
    bool IsNetworkReachable() const override { return !http.offline; }
    DeviceOrientation Orientation() const override { return orientation; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void GiveFreeMemoryBack() override {
        Platform::GiveFreeMemoryBack();
        ++memoryGivenBack;
    }

    DeviceFacts facts{.model = "Headless",
                      .make = "Quillaro",
                      .platform = "Linux",
                      .operatingSystem = "Linux 1.0",
                      .language = "English",
                      .languageCode = "en",
                      .countryCode = "US",
                      .identifier = "0123456789abcdef0123456789abcdef"};
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    std::vector<std::string> openedUrls;
    /// Told on a worker.
    std::atomic<int> memoryGivenBack = 0;

private:
    CurlHttpClient& http;
    std::string clipboard;
};

/// A machine without a display or a loudspeaker. It starts OpenGL only when a frame is really asked for.
class Headless {
public:
    /// Preferences live in memory unless a store is given, such as `OpenSqlitePreferences(dataFolder)`.
    explicit Headless(std::filesystem::path dataFolder, std::shared_ptr<Preferences> preferences = nullptr);

    Device GetDevice() { return {window, *graphics, decoders, audio, *preferences, http, system}; }

    HeadlessWindow window;
    SdlDecoders decoders;
    RecordingAudio audio;
    std::shared_ptr<Preferences> preferences;
    CurlHttpClient http;
    HeadlessSystem system{http};

private:
    std::unique_ptr<Graphics> graphics;
};

} // namespace Platform

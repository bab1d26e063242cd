/*
 * Runs the game without a display or loudspeaker and lets its caller see what happened. Posted
 * input comes out of PollEvents, and each sound played becomes an entry that its voice keeps up to
 * date. Drawing goes to one hidden OpenGL context, started by the first graphics call and shared
 * by all instances in the process. Each instance therefore sets the viewport to its own window's
 * size before it draws.
 */
#include "platform/headless/Headless.h"

#include <GLES3/gl3.h>

#include "platform/common/GlGraphics.h"
#include "platform/common/Memory.h"
#include "platform/common/Sdl.h"
#include "platform/common/SilentSound.h"

namespace Platform {
namespace {

using Playback = RecordingAudio::Playback;

// Writes each change into its playback's entry. Destroying the voice marks the entry stopped but
// leaves it in the list, so the list must outlive the voice.
class RecordedVoice final : public Voice {
public:
    explicit RecordedVoice(Playback& playback) : playback(playback) {}
    ~RecordedVoice() override { playback.stopped = true; }

    void SetVolume(float volume) override { playback.volume = volume; }
    void SetPaused(bool paused) override { playback.paused = paused; }

private:
    Playback& playback;
};

class RecordedSound final : public SilentSound {
public:
    RecordedSound(const std::filesystem::path& file, std::deque<Playback>& playbacks)
        : SilentSound(file), name(file.stem()), playbacks(playbacks) {}

    std::unique_ptr<Voice> Play(float volume, bool loop) override {
        // The voice keeps a reference to the new entry. A deque leaves references valid when it
        // grows at the end; a vector would not.
        return std::make_unique<RecordedVoice>(playbacks.emplace_back(Playback{name, volume, loop}));
    }

private:
    std::string name;
    std::deque<Playback>& playbacks;
};

/// OpenGL without a display. One serves the whole process and is never torn down: starting the driver is slow, and
/// unloading it leaks.
class OffscreenContext {
public:
    static OffscreenContext& Shared() {
        // A pointer that is never deleted, so no destructor runs at exit.
        static auto* const context = new OffscreenContext;
        return *context;
    }

private:
    OffscreenContext() = default;

    static SdlSubsystem StartVideo() {
        // Leaves SIGINT and SIGTERM as they were, instead of letting SDL turn them into quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority wins even over SDL_VIDEODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return {SDL_INIT_VIDEO, "draw without a display"};
    }

    SdlSubsystem video = StartVideo();
    // The window is there only for its OpenGL context, so one pixel is enough; Draw sets the real
    // size.
    GlWindow window{"", 1, 1, SDL_WINDOW_HIDDEN};

public:
    GlGraphics graphics;
};

class OffscreenGraphics final : public Graphics {
public:
    explicit OffscreenGraphics(const Window& window) : window(window) {}

    TextureId CreateTexture(std::span<const Pixels> levels, TextureFormat format) override {
        return Gl().CreateTexture(levels, format);
    }
    void UpdateTexture(TextureId texture, PixelSize topLeft, const Pixels& pixels) override {
        Gl().UpdateTexture(texture, topLeft, pixels);
    }
    void DestroyTexture(TextureId texture) override { Gl().DestroyTexture(texture); }
    bool Draw(const DrawList& list) override {
        // Set for each frame, since another instance may have drawn last or the window's public
        // size may have changed.
        Gl().viewport.size = window.Size();
        const bool drawn = Gl().Draw(list);
        // A window's swap hands the frame over and waits for it. Without that, software OpenGL gathers frames that
        // are still being drawn, and every picture that they draw with.
        if (drawn)
            glFinish();
        return drawn;
    }
    void Invalidate() override { Gl().Invalidate(); }
    Pixels ReadPixels() override { return Gl().ReadPixels(); }

private:
    static GlGraphics& Gl() { return OffscreenContext::Shared().graphics; }

    const Window& window;
};

} // namespace

void HeadlessWindow::PollEvents(std::vector<WindowEvent>& events) {
    std::ranges::move(posted, std::back_inserter(events));
    // Moving leaves emptied events behind; clearing them makes each posted event arrive just once.
    posted.clear();
}

std::unique_ptr<Sound> RecordingAudio::Open(const std::filesystem::path& file) {
    return std::make_unique<RecordedSound>(file, playbacks);
}

std::vector<std::string> RecordingAudio::Names() const {
    std::vector<std::string> names;
    std::ranges::transform(playbacks, std::back_inserter(names), &Playback::name);
    return names;
}

// `window` is declared before `graphics`, so it exists when the graphics take their reference to
// it and is destroyed after them.
Headless::Headless(std::filesystem::path dataFolder, std::shared_ptr<Preferences> store)
    : preferences(store ? std::move(store) : std::make_shared<Preferences>()),
      graphics(std::make_unique<OffscreenGraphics>(window)) {
    // As on the desktop, whose memory a headless run measures.
    GiveLargeBlocksBack();
    system.facts.dataFolder = std::move(dataFolder);
}

} // namespace Platform

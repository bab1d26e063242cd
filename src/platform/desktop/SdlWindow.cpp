/*
 * Opens the desktop window, turns SDL's events into the game's, and puts finished frames on the
 * screen. Three measures meet here: SDL's window points, counted from the top left; the drawable's
 * pixels; and the letterboxed viewport, counted from the bottom left. Measure relates them and
 * must run after each change of size, because both drawing and pointer positions depend on it.
 * Resizing and uncovering are handled inside PollEvents and produce no event for the game.
 */
#include "platform/desktop/SdlWindow.h"

#include <SDL_image.h>
#include <csignal>

#include "platform/desktop/Letterbox.h"

namespace Platform {
namespace {

using namespace WindowEvents;

constexpr float ShareOfDisplayHeight = 0.9f;
constexpr float StartAspect = 9.0f / 16;
constexpr PixelSize SmallestWindow{180, 320};

// Called from the initialiser of `video`, because the driver hint has to be set before SDL's video
// starts.
SdlSubsystem StartVideo() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    return {SDL_INIT_VIDEO, "find a display"};
}

GlWindow OpenWindow(const std::string& title) {
    // These bounds stand if SDL cannot tell the display's.
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &display);
    // The tighter of height and width decides. For 1280 by 720 that is min(648, 2275) = 648, which
    // gives a window of 364 by 648.
    const float height = std::min(display.h * ShareOfDisplayHeight, display.w / StartAspect);
    return {title.c_str(), int(height * StartAspect), int(height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

// Keys outside the table, letters among them, give nothing; typed characters arrive through
// SDL_TEXTINPUT instead.
std::optional<Key> KeyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> Keys[] = {{SDLK_ESCAPE, Key::Escape},
                                                           {SDLK_AC_BACK, Key::Escape},
                                                           {SDLK_RETURN, Key::Return},
                                                           {SDLK_KP_ENTER, Key::Return},
                                                           {SDLK_BACKSPACE, Key::Backspace},
                                                           {SDLK_DELETE, Key::Delete},
                                                           {SDLK_TAB, Key::Tab},
                                                           {SDLK_SPACE, Key::Space},
                                                           {SDLK_LEFT, Key::Left},
                                                           {SDLK_RIGHT, Key::Right},
                                                           {SDLK_UP, Key::Up},
                                                           {SDLK_DOWN, Key::Down},
                                                           {SDLK_HOME, Key::Home},
                                                           {SDLK_END, Key::End}};
    for (const auto& [candidate, key] : Keys)
        if (candidate == code)
            return key;
    return std::nullopt;
}

} // namespace

// A closed terminal, too, is a quit that saves. SDL's handler quits on SIGINT and SIGTERM only, whatever it is given,
// so a hang-up is passed on as SIGTERM.
extern "C" {
static void HangUp(int /*signal*/) {
    std::raise(SIGTERM);
}
}

SdlWindow::SdlWindow(const std::string& title) : video(StartVideo()), window(OpenWindow(title)) {
    // Where SDL was told to leave the signals alone, SIGHUP is left alone too.
    if (struct sigaction term{}; sigaction(SIGTERM, nullptr, &term) == 0 && term.sa_handler != SIG_DFL)
        std::signal(SIGHUP, HangUp);
    SDL_SetWindowMinimumSize(window.Handle(), SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // The first frame needs a viewport before any resize event has come.
    Measure();
}

void SdlWindow::PollEvents(std::vector<WindowEvent>& events) {
    // Translate may act and still return nothing, as for a resize, so every event goes through it,
    // even if none is added.
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = Translate(event))
            events.push_back(std::move(*translated));
}

void SdlWindow::Present() {
    // The copy must come before the swap, which shows what has been drawn to the back buffer.
    graphics.CopyToWindow();
    SDL_GL_SwapWindow(window.Handle());
}

void SdlWindow::SetIcon(const std::filesystem::path& png) {
    // A missing or unreadable picture leaves the icon as it was. SDL keeps its own copy, so the
    // surface can be freed here.
    if (const Owned<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(png.c_str())})
        SDL_SetWindowIcon(window.Handle(), icon.get());
}

float SdlWindow::Dpi() const {
    // Stays 0 when SDL cannot tell the density.
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.Handle()), &dpi, nullptr, nullptr);
    return dpi;
}

void SdlWindow::Measure() {
    PixelSize points;
    SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window.Handle(), &drawableSize.x, &drawableSize.y);
    // A window 400 points wide with 800 pixels gives 2. The maximum keeps a size of zero from
    // dividing by zero.
    pixelsPerPoint = Vector2(drawableSize) / Vector2(glm::max(points, 1));
    graphics.viewport = Letterbox(drawableSize);
}

Vector2 SdlWindow::ToScreen(int x, int y) const {
    // The half aims at the middle of a point. In a window of 1000 by 800 at one pixel per point,
    // the viewport is 600 by 800 at (200, 0). A click at (200, 0) becomes (200.5, 0.5), is flipped
    // to (200.5, 799.5) and ends as (0.5, 799.5). Clicks on the side bars are not clamped: they
    // come out negative or beyond the viewport's size.
    const Vector2 fromTop = (Vector2(x, y) + 0.5f) * pixelsPerPoint;
    return Vector2(fromTop.x, drawableSize.y - fromTop.y) - Vector2(graphics.viewport.origin);
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Quit{};
    case SDL_WINDOWEVENT:
        return Translate(event.window);
    case SDL_MOUSEMOTION:
        return Pointer{Pointer::Action::Move, ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT)
            return std::nullopt;
        return Pointer{event.type == SDL_MOUSEBUTTONDOWN ? Pointer::Action::Down : Pointer::Action::Up,
                       ToScreen(event.button.x, event.button.y), event.button.button == SDL_BUTTON_LEFT ? 0 : 1};
    case SDL_MOUSEWHEEL:
        return Wheel{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats the key-down event while a key is held, and the repeats are passed on like
        // the first.
        if (const auto key = KeyOf(event.key.keysym.sym))
            return KeyChange{*key, event.type == SDL_KEYDOWN};
        return std::nullopt;
    case SDL_TEXTINPUT:
        return Text{event.text.text};
    default:
        return std::nullopt;
    }
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Measured at once, so that pointer events later in the same poll already use the new
        // size.
        Measure();
        graphics.Invalidate();
        return std::nullopt;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
        // What was uncovered is drawn again.
        graphics.Invalidate();
        return std::nullopt;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Focus{event.event == SDL_WINDOWEVENT_FOCUS_GAINED};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        graphics.Invalidate();
        // Pause is sent only when the state really changes: minimising gives Pause{true} and
        // restoring Pause{false}, while maximising a visible window gives none.
        if (const bool now = event.event == SDL_WINDOWEVENT_MINIMIZED; std::exchange(minimised, now) != now)
            return Pause{now};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace Platform

/*
 * Declares the desktop window, which shows the game only the letterboxed part of itself: sizes and
 * pointer positions refer to that viewport, not to the whole window.
 */
#pragma once

#include "platform/common/GlGraphics.h"
#include "platform/common/Sdl.h"

namespace Platform {

/// A resizable portrait window. Closing it, SIGINT, SIGTERM and SIGHUP all arrive as a quit event.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(const std::string& title);

    PixelSize Size() const override { return graphics.viewport.size; }
    float Dpi() const override;
    bool IsVisible() const override { return !minimised; }
    void PollEvents(std::vector<WindowEvent>& events) override;
    void Present() override;

    void SetIcon(const std::filesystem::path& png);
    Graphics& GetGraphics() { return graphics; }

private:
    void Measure();
    Vector2 ToScreen(int x, int y) const;
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> Translate(const SDL_WindowEvent& event);

    // The order matters: video must start before the window opens, and destruction runs in
    // reverse.
    SdlSubsystem video;
    GlWindow window;
    GlGraphics graphics;
    // Measure sets this and the scale below together with the viewport.
    PixelSize drawableSize{};
    Vector2 pixelsPerPoint{1};
    bool minimised = false;
};

} // namespace Platform

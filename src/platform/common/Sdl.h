#pragma once

#include <memory>

#include <SDL.h>
#include <fmt/format.h>

namespace Platform {

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

/// Owns an object of a C library.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

[[noreturn]] inline void ThrowSdlError(std::string_view action) {
    // SDL frees the error text only of the threads that it started itself.
    thread_local const struct Cleanup {
        ~Cleanup() { SDL_TLSCleanup(); }
    } atThreadEnd;
    throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

template <class T>
T* Required(T* result, std::string_view action) {
    if (!result)
        ThrowSdlError(action);
    return result;
}

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, std::string_view action) : flag(flag) {
        if (SDL_InitSubSystem(flag) != 0)
            ThrowSdlError(action);
    }
    ~SdlSubsystem() { SDL_QuitSubSystem(flag); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flag;
};

/// A window with a current OpenGL ES 3 context.
class GlWindow {
public:
    GlWindow(const char* title, int width, int height, Uint32 flags) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // What is drawn has a framebuffer of its own, with its own depth, and is copied into the window's.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        window.reset(Required(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                               flags | SDL_WINDOW_OPENGL),
                              "open a window"));
        context.reset(Required(SDL_GL_CreateContext(window.get()), "start OpenGL ES 3"));
    }

    SDL_Window* Handle() const { return window.get(); }

private:
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

} // namespace Platform

#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace kestrune {

struct WindowOptions {
    enum class Mode { Windowed, Fullscreen, Offscreen };

    std::string title;
    int width = 1280, height = 720;
    Mode mode = Mode::Windowed;
};

/// The window and its OpenGL ES 3 context. An offscreen one needs no display and only provides the context.
class Window {
public:
    /// Throws, saying what to do, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool DrawsInSoftware() const;

    /// Passes what happened to `InputFeed`, `Screen` and the `ApplicationListener`s. Closing asks the loop to quit.
    void PumpEvents();

    void BeginDrawing();
    void Present();

private:
    void Handle(const SDL_Event& event);
    void Measure();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    float pixelsPerPoint_ = 1;
};

}  // namespace kestrune

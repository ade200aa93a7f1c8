/*
 * Opens the window and its OpenGL ES context through SDL, and turns SDL's events into calls on the
 * input feed, the listeners and the loop. The constructor starts the video subsystem, then makes
 * the window, then the context; the destructor goes back in the opposite order. `PumpEvents`
 * empties the queue through `Handle` and then measures the window, so a resize needs no handling
 * of its own. Mouse positions come in points and are scaled by `pixelsPerPoint_`, while finger
 * positions come as fractions of the window.
 */
#include "platform/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Loop.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

using Kind = PointerEvent::Kind;
using Mode = WindowOptions::Mode;

// Marks the mouse among the pointer sources; the others are SDL's finger ids.
constexpr long MouseSource = -1;
constexpr float DesktopDpi = 96;

constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_SPACE, Key::Space},   {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
};

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes are consecutive, so `SDLK_c` gives 2. This relies on `Key` starting with
    // the letters in order.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a);
    for (const auto& [named, key] : NamedKeys)
        if (named == code) return key;
    return {};
}

void FeedKey(const SDL_KeyboardEvent& event) {
    if (const auto key = KeyOf(event.keysym.sym)) InputFeed::KeyChange(*key, event.state == SDL_PRESSED);
}

void FeedFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    // SDL gives 0 to 1 across the window, so 0.5 on a surface 1280 wide becomes 640.
    InputFeed::Pointer(kind, Vec2(event.x, event.y) * Vec2(Screen::Width(), Screen::Height()), event.fingerId);
}

void Tell(void (ApplicationListener::*handler)(bool), bool value) {
    World::ForEach<ApplicationListener>([&](ApplicationListener& listener) { (listener.*handler)(value); });
}

void TellOfWindow(const SDL_WindowEvent& event) {
    // Kept between events, so that listeners hear of changes only.
    static bool focused = true, paused = false;
    const bool nowFocused =
        event.event == SDL_WINDOWEVENT_FOCUS_GAINED || (focused && event.event != SDL_WINDOWEVENT_FOCUS_LOST);
    // Read from the window rather than from the event, so any window event that follows the change
    // reports it.
    const bool nowPaused = SDL_GetWindowFlags(SDL_GetWindowFromID(event.windowID)) & SDL_WINDOW_MINIMIZED;
    // `std::exchange` returns the old value and stores the new one, so `focused` is already up to
    // date when it is passed on.
    if (std::exchange(focused, nowFocused) != nowFocused) Tell(&ApplicationListener::OnFocusChanged, focused);
    if (std::exchange(paused, nowPaused) != nowPaused) Tell(&ApplicationListener::OnPauseChanged, paused);
}

void StartVideo(Mode mode) {
    // The override priority beats a driver named in the environment. SDL reads this hint in
    // `SDL_Init`, so it has to be set before.
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (mode == Mode::Offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report a touch as mouse events, and one finger would arrive as two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Asked before the next step sets the same hint, so it tells of the offscreen mode or a driver
    // chosen from outside.
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Without a Wayland display its client library would print a complaint of its own before our one line.
    if (!chosen && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // Left to itself, the library falls back on a driver that shows nothing.
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // A driver that was chosen on purpose passes, even one that shows nothing.
    if (!started || (!chosen && IsOneOf(SDL_GetCurrentVideoDriver(), {"offscreen", "dummy"})))
        throw std::runtime_error(
            "There is no display; start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY.");
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // by then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// The graphics driver is unloaded with the video subsystem, and what it still holds then would be reported as lost
/// at exit, in a library the report can no longer name. Under the address sanitizer every library loaded by then
/// stays to the end, so that those blocks stay reachable from the driver's own data; a leak of ours is still found.
void KeepLibrariesForLeakReports() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> names;
    // The main program is listed with an empty name, which is skipped. Returning 0 keeps the
    // iteration going.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* names) {
            if (*info->dlpi_name) static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    // `RTLD_NOLOAD` loads nothing new; with `RTLD_NODELETE` the call just marks a library that is
    // already loaded as one to keep.
    for (const auto& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

Window::Window(const WindowOptions& options) {
    StartVideo(options.mode);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    // Without a window the context is null too, so the one check below covers both failures.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        throw std::runtime_error(fmt::format(
            "OpenGL ES 3 is not available ({}); install your graphics driver, or libgl1-mesa-dri.", SDL_GetError()));
    KeepLibrariesForLeakReports();
    // `Measure` is skipped here, so `Screen` keeps its earlier size until the first `PumpEvents`.
    if (options.mode == Mode::Offscreen) return;

    SDL_SetWindowMinimumSize(window_, 320, 180);
    SDL_GL_SetSwapInterval(1);
    Device::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    });
    Measure();
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::DrawsInSoftware() const {
    // Needs the context to be current. Mesa's software renderers put names such as "llvmpipe" in
    // this string.
    return ContainsAny(ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER))),
                       {"llvmpipe", "softpipe", "swrast", "software"});
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // The events above were still scaled with the ratio from the previous measurement.
    Measure();
}

void Window::Handle(const SDL_Event& event) {
    const auto pixels = [&](int x, int y) { return Vec2(x, y) * pixelsPerPoint_; };
    switch (event.type) {
        case SDL_QUIT: return Loop::Quit();
        case SDL_WINDOWEVENT: return TellOfWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        case SDL_FINGERDOWN: return FeedFinger(Kind::Press, event.tfinger);
        case SDL_FINGERMOTION: return FeedFinger(Kind::Drag, event.tfinger);
        case SDL_FINGERUP: return FeedFinger(Kind::Release, event.tfinger);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_MOUSEMOTION:
            InputFeed::Hover(pixels(event.motion.x, event.motion.y));
            // The drag is sent whether or not a button is down.
            return InputFeed::Pointer(Kind::Drag, pixels(event.motion.x, event.motion.y), MouseSource);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return InputFeed::Pointer(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                                      pixels(event.button.x, event.button.y), MouseSource);
        default: return;  // SDL has many more kinds of event, which the game does not use
    }
}

void Window::Measure() {
    int points = 1, width = 1, height = 1;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // On a dense display 1280 points may cover 2560 pixels, which gives a ratio of 2 and 192 dots
    // an inch. The lower bound of 1 avoids a division by zero.
    pixelsPerPoint_ = static_cast<float>(width) / static_cast<float>(std::max(points, 1));
    Screen::SetSize(width, height);
    Screen::SetDpi(DesktopDpi * pixelsPerPoint_);
}

void Window::BeginDrawing() {
    // Framebuffer 0 is the window's own; a pass that drew into another may have left that one
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace kestrune

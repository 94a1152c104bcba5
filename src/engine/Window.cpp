/*
 * Opens the SDL window and turns SDL's event queue into application calls and input reports.
 * PumpEvents drains the queue and gives each event first to HandleWindowEvent, then to
 * ReportInput. Both lean on the cached window size: the first refreshes it on a resize, the second
 * uses it to place pointers. Positions reach the input system in screen coordinates, measured from
 * the lower left of the area that ScreenArea cuts out of the window.
 */
#include "engine/Window.h"

#include "engine/graphics/Surface.h"
#include "engine/input/Input.h"
#include "platform/log/Log.h"

#include <SDL.h>

#include <map>

namespace engine {
namespace {

const Vec2i kSmallestWindow{240, 320};

Key KeyFor(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> kNamed{
        {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},  {SDLK_SPACE, Key::Space},    {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control}};
    // Letters are computed instead of listed, which needs the Key values from A on to run in
    // alphabetical order without gaps: SDLK_c gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    const auto named = kNamed.find(code);
    return named == kNamed.end() ? Key::None : named->second;
}

} // namespace

Window::VideoSystem::VideoSystem(bool headless) {
    if (headless) {
        // Override priority beats the environment, and it also keeps the x11 choice further down,
        // which is set at normal priority, from replacing the offscreen driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The mouse becomes a finger in the input system; SDL must not report it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // Left to itself, SDL falls back on drivers that show nothing. Probing for Wayland where there is no
    // session makes its library complain on standard error.
    if (!SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
}

Window::VideoSystem::~VideoSystem() {
    // Shuts down every SDL subsystem, not just video, so it has to come after all other SDL
    // clean-up. Window declares `video` ahead of `window`, and Runtime declares its Window ahead
    // of its Mixer; members die in reverse order, so the native window and the audio are gone by
    // then.
    SDL_Quit();
}

Window::Window(const ApplicationOptions& options)
    : video(options.headless),
      window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.windowSize.x, options.windowSize.y, SDL_WINDOW_RESIZABLE),
             SDL_DestroyWindow),
      size(options.windowSize) {
    if (!window)
        throw std::runtime_error(fmt::format("the window could not be opened ({})", SDL_GetError()));
    // The minimum never exceeds the requested size, so a window asked for at 200 x 300 is not
    // forced up to 240 x 320.
    SDL_SetWindowMinimumSize(window.get(), std::min(kSmallestWindow.x, size.x),
                             std::min(kSmallestWindow.y, size.y));
}

void Window::SetSize(Vec2i newSize) {
    SDL_SetWindowSize(window.get(), newSize.x, newSize.y);
    // Reads the size back, for the system may grant another one than was asked for.
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
}

PixelRect Window::ScreenArea() const {
    // Full height, with the width capped at three quarters of it and centred. A 1600 x 900 window
    // gives 675 x 900 at x = 462; a 540 x 960 one is used whole. Neither side falls below 1, so
    // dividing by them, as Screen::Aspect does, stays defined.
    const int width = std::max(1, std::min(size.x, size.y * 3 / 4));
    return {(size.x - width) / 2, 0, width, std::max(1, size.y)};
}

void Window::SetIcon(const Texture& icon) {
    if (!icon.IsEmpty())
        SDL_SetWindowIcon(window.get(), ToSurface(icon).get());
}

Vec2 Window::ToScreen(Vec2 point) const {
    // Flips y and shifts x by the unused strip on the left. In a 1600 x 900 window the point (462,
    // 0) becomes (0, 900). Points in the side strips are not clipped: they come out below 0 or
    // beyond the screen's width.
    return {point.x - static_cast<float>(ScreenArea().x), static_cast<float>(size.y) - point.y};
}

void Window::PumpEvents(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Goes first so that a resize is in `size` before later positions are converted. An
        // exception from a listener is contained here, so the rest of the queue is still handled.
        platform::Contain("a window event", [&] { HandleWindowEvent(event, application); });
        ReportInput(event);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event, Application& application) {
    switch (event.type) {
    case SDL_QUIT:
        // SIGTERM and SIGINT arrive as this too.
        Application::Quit();
        break;
    case SDL_APP_LOWMEMORY:
        Application::OnLowMemory()();
        break;
    case SDL_DROPFILE: {
        // SDL hands over ownership of the path. The pointer frees it even when a listener throws.
        const std::unique_ptr<char, void (*)(void*)> path(event.drop.file, SDL_free);
        Application::OnFileDropped()(path.get());
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            SDL_GetWindowSize(window.get(), &size.x, &size.y);
        else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            application.SetPaused(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
            application.SetPaused(false);
        break;
    default:
        break;
    }
}

void Window::ReportInput(const SDL_Event& event) {
    using Action = input::Pointer::Action;
    // SDL gives finger positions as fractions of the window, so they are scaled to window units
    // first. In an 800 x 1000 window (0.5, 0.25) becomes (400, 250), and ToScreen then makes that
    // (375, 750).
    const auto postFinger = [&](Action action) {
        const Vec2 point = Vec2{event.tfinger.x, event.tfinger.y} * Vec2{size};
        Input::Post(input::Pointer{action, ToScreen(point), event.tfinger.fingerId});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Post(input::Pointer{event.button.state == SDL_PRESSED ? Action::Down : Action::Up,
                                       ToScreen({event.button.x, event.button.y})});
        break;
    case SDL_MOUSEMOTION:
        Input::Post(input::Pointer{Action::Move, ToScreen({event.motion.x, event.motion.y})});
        break;
    case SDL_MOUSEWHEEL:
        // Some systems turn the wheel sideways while Shift is held.
        Input::Post(input::Wheel{event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX,
                                 ToScreen({event.wheel.mouseX, event.wheel.mouseY})});
        break;
    case SDL_FINGERDOWN:
        postFinger(Action::Down);
        break;
    case SDL_FINGERMOTION:
        postFinger(Action::Move);
        break;
    case SDL_FINGERUP:
        postFinger(Action::Up);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Keys without a counterpart are dropped. SDL repeats the key-down event while a key is
        // held, and those repeats are posted as further presses.
        if (const Key key = KeyFor(event.key.keysym.sym); key != Key::None)
            Input::Post(input::KeyChange{key, event.key.state == SDL_PRESSED});
        break;
    case SDL_TEXTINPUT:
        Input::Post(input::Typed{event.text.text});
        break;
    default:
        break;
    }
}

std::string Input::Clipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace engine

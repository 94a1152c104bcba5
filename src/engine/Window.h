#pragma once

#include "engine/Application.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The desktop window, and the source of input reports.
class Window {
public:
    explicit Window(const ApplicationOptions& options);

    SDL_Window* Native() const { return window.get(); }
    Vec2i Size() const { return size; }
    void SetSize(Vec2i newSize);
    /// The part of the window that is the screen: all of it, unless the window is wider than 3:4.
    PixelRect ScreenArea() const;
    void SetIcon(const Texture& icon);

    void PumpEvents(Application& application);

private:
    struct VideoSystem {
        explicit VideoSystem(bool headless);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    void HandleWindowEvent(const SDL_Event& event, Application& application);
    void ReportInput(const SDL_Event& event);
    /// From window coordinates, whose origin is the upper left.
    Vec2 ToScreen(Vec2 point) const;

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    Vec2i size;
};

} // namespace engine

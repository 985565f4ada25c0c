#pragma once

#include "engine/Renderer.h"

#include <functional>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Application;

/// A resizable desktop window that shows the stage and takes the mouse as the finger.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display to open it on.
    Window(const std::string& title, Size surfaceSize);
    ~Window();

    /// Runs and shows frames until the window is closed or the stage ends. While it is minimised the application
    /// is in the background and nothing runs.
    void run(Application& application, const std::function<void()>& runFrame);

private:
    void handle(const SDL_Event& event, Application& application);
    void handleWindowEvent(int kind, Application& application);
    Vec2 toSurface(int x, int y) const;

    Size m_surfaceSize;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<Renderer> m_renderer;
    bool m_closed = false;
    bool m_minimised = false;
};

} // namespace engine

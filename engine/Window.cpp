/*
 * Opens a desktop window with its renderer and drives the frames in it. Each turn of `run` handles
 * the waiting events, runs the application's frame, brings the keyboard in line with what the
 * input wants, draws the stage and waits for the next frame to fall due. Mouse positions are
 * turned into surface coordinates before the shared input gets them, and `m_closed` and
 * `m_minimised`, set by the event handlers, steer the loop.
 */
#include "engine/Window.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Numeric.h"
#include "engine/Stage.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Room for the title bar and the borders.
constexpr float kDecorationHeight = 64;
constexpr int kSmallestSide = 160;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

void openDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail(std::string("no display: ") + SDL_GetError());
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Such a driver is accepted when the environment asks for it by name.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("no display to open a window on");
    }
}

SDL_Window* openWindow(const std::string& title, Size surface) {
    openDisplay();
    // Starting at 1 means the window is only ever made smaller than the surface, with one factor
    // for both sides. A surface of 1000 x 2000 with room for 1920 x 1000 gets 0.5 and opens at 500
    // x 1000. If the bounds cannot be read, it opens at full size.
    float scale = 1;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        const Size room{screen.w, static_cast<float>(screen.h) - kDecorationHeight};
        scale = std::min({scale, room.width / surface.width, room.height / surface.height});
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rounded(surface.width * scale),
                         rounded(surface.height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    return window;
}

// Runs after each frame, so a field attached or detached in it takes effect at once. SDL is called
// only when its state differs from the wanted one.
void followKeyboard() {
    if (input().wantsKeyboard() == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (input().wantsKeyboard())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace

Window::Window(const std::string& title, Size surfaceSize)
    : m_surfaceSize(surfaceSize), m_window(openWindow(title, surfaceSize), SDL_DestroyWindow) {
    SDL_Renderer* renderer = SDL_CreateRenderer(m_window.get(), -1, 0);
    if (!renderer)
        fail(std::string("cannot draw in the window: ") + SDL_GetError());
    m_renderer = std::make_unique<Renderer>(renderer);
}

Window::~Window() {
    // The renderer draws in the window and the window needs the video subsystem, so they go in
    // this order.
    m_renderer.reset();
    m_window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run(Application& application, const std::function<void()>& runFrame) {
    stage().setRenderer(m_renderer.get());
    DrawList list;
    double due = engineClock().frameTime();
    while (!m_closed && !stage().hasEnded()) {
        // While minimised this waits for events one by one and does not get to the frame below.
        // The state is looked at again before each event, so once the window is back, the rest of
        // the queue is emptied without waiting.
        for (SDL_Event event; !m_closed && (m_minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event));)
            handle(event, application);
        runFrame();
        followKeyboard();
        stage().collect(list);
        m_renderer->draw(list);
        m_renderer->present();

        const double now = engineClock().frameTime();
        // With an interval of 16 ms, a frame that was due at 10.000 s and is done at 10.010 leaves
        // 6 ms to wait. One done at 10.050 waits for nothing and moves the schedule to that time,
        // so lost frames are not made up in a rush.
        due = std::max(due + stage().frameInterval(), now);
        SDL_Delay(static_cast<Uint32>(rounded((due - now) * 1000)));
    }
    // The window owns the renderer, so the stage must not hold on to it after the run.
    stage().setRenderer(nullptr);
}

Vec2 Window::toSurface(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    const Rect shown = m_renderer->surfaceInOutput();
    // The half aims at the middle of the pixel. Where a surface of 800 x 600 fills a window of 400
    // x 300, a click at 0, 0 gives 1, 599: the window counts down from the top, the surface up
    // from the bottom.
    const Vec2 offset = Vec2{(x + 0.5) / width, (y + 0.5) / height} - shown.origin;
    return {offset.x / shown.size.width * m_surfaceSize.width,
            (1 - offset.y / shown.size.height) * m_surfaceSize.height};
}

void Window::handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
    case SDL_QUIT:
        m_closed = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchDown(toSurface(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        input().touchMove(toSurface(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchUp(toSurface(event.button.x, event.button.y));
        break;
    case SDL_TEXTINPUT:
        input().insertText(event.text.text);
        break;
    // SDL sends no text event for these two keys, so they are passed on from here.
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            input().deleteBackward();
        else if (event.key.keysym.sym == SDLK_RETURN)
            input().insertText("\n");
        break;
    // The device has lost its textures, so they have to be made again.
    case SDL_RENDER_DEVICE_RESET:
        m_renderer->reloadTextures();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event, application);
        break;
    default:
        break;
    }
}

void Window::handleWindowEvent(int kind, Application& application) {
    // Window managers differ in what they tell of a window that comes back, so any sign of being seen will do.
    const bool isBack = kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
                        kind == SDL_WINDOWEVENT_SHOWN || kind == SDL_WINDOWEVENT_EXPOSED;
    // The exchange is reached only for a matching event and lets only a real change through, so
    // the application hears once of each change however many events tell of it.
    if (kind == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(m_minimised, true)) {
        input().cancelTouch();
        application.onEnterBackground();
    } else if (isBack && std::exchange(m_minimised, false)) {
        application.onEnterForeground();
    }
}

} // namespace engine

#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>

namespace jni {

/// The game inside a Java process: its servers, engine, bridge and application, run by the renderer's calls on
/// the thread that draws. Frames are drawn into memory, since the library brings no window of its own.
class JniGame {
public:
    /// The one game of the process, or null before the first surface and after the end.
    static JniGame* running();

    /// The first surface starts the game; a later one only has the pictures made anew.
    static void surfaceCreated(int width, int height);
    /// Runs one frame; false once the game has ended, which also lets it go.
    static bool renderFrame();

    /// From any thread: the next frame ends the engine.
    static void requestFinish();

    /// The app goes to the background and comes back.
    static void enterBackground();
    static void enterForeground();

    ~JniGame();

    engine::Size surface() const { return m_surface; }
    /// Java counts pixels down from the top; the engine counts up from the bottom.
    engine::Vec2 toSurface(float x, float y) const { return {x, m_surface.height - y}; }

private:
    struct Parts;

    JniGame() = default;
    static std::unique_ptr<JniGame> start(engine::Size surface, std::string& error);

    engine::Size m_surface;
    std::unique_ptr<Parts> m_parts;
};

} // namespace jni

#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>

namespace jni {

/// The game inside a Java process: its servers, engine, bridge and application, run by the renderer's calls on
/// the thread that draws. Frames are drawn with OpenGL ES into the surface whose context the app has made current
/// there; the app shows them.
class JniGame {
public:
    /// The one game of the process, or null before the first surface and after the end.
    static JniGame* running();

    /// The first surface starts the game; a later one only has the pictures made anew and the GL state set up
    /// again. A surface without pixels starts and draws nothing until one with pixels comes.
    static void surfaceCreated(int width, int height);
    /// Runs and draws one frame; false once the game has ended, which also lets it go. Without a current context
    /// or without pixels, the frame is skipped.
    static bool renderFrame();

    /// From any thread: the next frame ends the engine.
    static void requestFinish();

    /// The app goes to the background and comes back.
    static void enterBackground();
    static void enterForeground();

    ~JniGame();

    engine::Size surface() const { return m_surface; }
    /// A point of the current surface, in pixels from its upper left, as a point of the game's surface, counted
    /// up from the lower left. A later surface of another size has the game fitted into it.
    engine::Vec2 toSurface(float x, float y) const;

private:
    struct Parts;

    JniGame() = default;
    static std::unique_ptr<JniGame> start(engine::Size surface, std::string& error);

    engine::Size m_surface;
    std::unique_ptr<Parts> m_parts;
};

} // namespace jni

#pragma once

#include "engine/Node.h"

#include <atomic>

namespace engine {

class Clock;
class OffscreenRenderer;
class Drawer;

/// Runs the scene frame by frame.
class Stage {
public:
    Stage(const Clock& clock, Size surfaceSize);
    ~Stage();

    Size surfaceSize() const { return m_surfaceSize; }
    /// The seconds that the host should leave between frames.
    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    /// The scene takes over at the end of the next frame, or of this one; the one before it is cleaned up.
    void replaceScene(Ref<Scene> scene) { m_nextScene = std::move(scene); }
    Scene* runningScene() const { return m_scene.get(); }
    /// The host's own nodes: always running, and drawn over the scene.
    Node& overlay() { return *m_overlay; }

    /// Lets the time since the last frame pass: actions, then per-frame updates, then timers.
    void runFrame();
    /// No time passes for the nodes between these two.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    /// May be called from any thread: the next frame takes the scene down, and none runs after it.
    void end() { m_endRequested = true; }
    bool hasEnded() const { return m_ended; }

    /// Replaces the list's content by what can be seen now.
    void collect(DrawList& list) const;
    /// Draws what can be seen now into a PNG file.
    bool savePng(const std::string& path);

    /// The renderer that shows the frames, if the host has one; sheets are loaded into it ahead of their use.
    Drawer* renderer() const { return m_renderer; }
    void setRenderer(Drawer* renderer) { m_renderer = renderer; }

private:
    friend class Node;

    void advance(double elapsed);
    void showNextScene();
    void takeDown();

    const Clock& m_clock;
    Size m_surfaceSize;
    // The game runs at 50 frames a second.
    double m_frameInterval = 1.0 / 50;
    double m_lastFrameTime;
    bool m_paused = false;
    bool m_ended = false;
    std::atomic<bool> m_endRequested = false;
    Drawer* m_renderer = nullptr;
    // Kept from one picture to the next, so that the textures drawn into it are made once.
    std::unique_ptr<OffscreenRenderer> m_camera;
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    Ref<Node> m_overlay;
    /// The running nodes that have actions or timers, in the order in which they got them.
    std::vector<Ref<Node>> m_busyNodes;
    std::vector<Ref<Node>> m_removedNodes;
};

/// The running engine's stage.
Stage& stage();

} // namespace engine

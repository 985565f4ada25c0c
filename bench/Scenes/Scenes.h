#pragma once

#include "bench/Scenes/Veteran.h"

#include <memory>
#include <string>
#include <vector>

/// A scene of the game, kept in the state that its frames are measured in.
class BenchScene {
public:
    explicit BenchScene(Veteran& veteran) : m_veteran(veteran) {}
    virtual ~BenchScene() = default;

    virtual std::string name() const = 0;
    /// From the main screen to the scene.
    virtual void enter() = 0;
    /// What has to happen, untimed, before the next frame that belongs to the scene.
    virtual void prepare() {}
    /// One frame's touches and update.
    virtual void frame();
    /// Back to a tab's main view.
    virtual void leave() {}

protected:
    Veteran& veteran() { return m_veteran; }
    hosts::Driver& drive() { return m_veteran.drive(); }

private:
    Veteran& m_veteran;
};

/// Every scene that the frame benchmark looks at, in the order they are visited.
std::vector<std::unique_ptr<BenchScene>> benchScenes(Veteran& veteran);

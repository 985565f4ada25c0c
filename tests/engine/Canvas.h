#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "tests/support/TestEngine.h"

#include <string>

/// A test engine whose asset folder is the temporary one, with a few ways to put pictures there and to look at what
/// the stage draws.
struct Canvas : TestEngine {
    Canvas();
    ~Canvas();

    /// A picture of one colour; `alpha` 255 is opaque.
    void addPicture(const std::string& name, int width, int height, engine::Color color, int alpha = engine::kOpaque);
    /// Columns of the given colours, each `columnWidth` wide.
    void addStripes(const std::string& name, std::initializer_list<engine::Color> colors, int columnWidth, int height);
    /// A sheet of `picture` whose frames are named areas of it, from its upper left.
    void addSheet(const std::string& name, const std::string& picture,
                  std::initializer_list<std::pair<std::string, engine::Rect>> frames);
    void addFile(const std::string& name, const std::string& bytes);

    /// The running scene, made on first use and shown at once.
    engine::Scene& scene();
    /// Lets one frame of `seconds` pass.
    void frame(double seconds = 0.02);
    /// Draws the stage as it stands.
    const engine::OffscreenRenderer& draw();
    /// At a surface point, from the lower left.
    engine::Color at(int x, int y) { return m_output.pixel(x, y); }

private:
    engine::Ref<engine::Scene> m_scene;
    engine::OffscreenRenderer m_output{{640, 960}};
};

/// The font that the game ships.
std::string gameFontPath();

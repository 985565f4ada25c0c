#pragma once

#include "engine/Pictures.h"

#include <string_view>
#include <vector>

namespace engine {

class Node;

/// One rectangle to draw: an area of a texture, or a plain colour without one.
struct Quad {
    Rect bounds() const { return toSurface.bounds(size); }

    Texture* texture = nullptr;
    /// Points within the texture, from its upper left.
    Rect area;
    /// The rectangle has its lower-left corner on the origin of this space.
    Transform toSurface;
    Size size;
    Color color;
    int opacity = kOpaque;
    bool additive = false;

    /// What a host can tell of the quad. The quads of one node follow each other.
    const Node* node = nullptr;
    std::string_view image;
    std::string_view text;
};

/// A frame's quads in drawing order. It points into the nodes, so it holds only until they next change.
class DrawList {
public:
    void reset(Size surfaceSize);

    /// Leaves out a quad that could not be seen.
    void add(const Quad& quad);
    /// A picture at its own size, with the node's colour and opacity.
    static Quad quadOf(const Node& node, const Picture& picture, const Transform& toSurface);

    Size surfaceSize() const { return m_surface.size; }
    const std::vector<Quad>& quads() const { return m_quads; }

private:
    Rect m_surface;
    std::vector<Quad> m_quads;
};

} // namespace engine

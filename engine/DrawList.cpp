/*
 * Collects a frame's quads in the order they are added, dropping those that are transparent, empty
 * or outside the surface given to `reset`.
 */
#include "engine/DrawList.h"

#include "engine/Node.h"

namespace engine {

void DrawList::reset(Size surfaceSize) {
    m_surface = {{}, surfaceSize};
    m_quads.clear();
}

void DrawList::add(const Quad& quad) {
    const Rect bounds = quad.bounds();
    // The test uses the bounding box, so a turned quad is kept even if only its box overlaps.
    if (quad.opacity > 0 && bounds.size.width > 0 && bounds.size.height > 0 && bounds.overlaps(m_surface))
        m_quads.push_back(quad);
}

Quad DrawList::quadOf(const Node& node, const Picture& picture, const Transform& toSurface) {
    return {.texture = picture.texture.get(),
            .area = picture.area,
            .toSurface = toSurface,
            .size = picture.size(),
            .color = node.color(),
            .opacity = node.opacity(),
            .node = &node,
            .image = picture.name};
}

} // namespace engine

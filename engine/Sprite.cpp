/*
 * Adds a node's picture to the draw list as one quad, which the progress bar narrows first.
 */
#include "engine/Sprite.h"

#include "engine/DrawList.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(Picture picture) {
    standOnAnchor();
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
    m_picture = std::move(picture);
    // The size is read from the member because the parameter has been moved from.
    setContentSize(m_picture.size());
}

void Sprite::draw(DrawList& list, const Transform& toSurface) const {
    list.add(DrawList::quadOf(*this, m_picture, toSurface));
}

void ProgressBar::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0F, 100.0F);
}

void ProgressBar::draw(DrawList& list, const Transform& toSurface) const {
    Quad quad = DrawList::quadOf(*this, picture(), toSurface);
    quad.size.width *= m_percentage / 100;
    // Narrowing the area as well cuts the picture instead of squeezing it: at 25 percent, a width
    // of 200 becomes 50.
    quad.area.size = quad.size;
    list.add(quad);
}

} // namespace engine

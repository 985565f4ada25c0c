/*
 * Keeps each layer's touch and sensor settings and tells the input when they change. While a layer
 * is not running the settings are only stored, and entering the scene registers them.
 */
#include "engine/Layer.h"

#include "engine/DrawList.h"
#include "engine/Input.h"

namespace engine {
namespace {

// Counted up before use, so the first order given is 1 and 0 can stand for touch being off.
std::uint64_t registrations = 0;

} // namespace

void Layer::enableTouch(int priority, TouchMode mode) {
    m_touchPriority = priority;
    m_touchMode = mode;
    m_touchOrder = ++registrations;
    if (isRunning())
        input().refresh(*this);
}

void Layer::disableTouch() {
    m_touchOrder = 0;
    if (isRunning())
        input().refresh(*this);
}

void Layer::setAccelerometerEnabled(bool enabled) {
    m_accelerometer = enabled;
    if (isRunning())
        input().refresh(*this);
}

void Layer::runningChanged() {
    // Entering the scene registers the handler anew, so the layer that entered last is asked first among equals.
    if (isRunning() && isTouchEnabled())
        m_touchOrder = ++registrations;
    // This must also run when the layer leaves the scene, because the input keeps plain pointers
    // to it.
    if (isTouchEnabled() || m_accelerometer)
        input().refresh(*this);
}

ColorLayer::ColorLayer(Color color, int opacity, Size size) {
    // The qualified calls show that no override of a derived class runs during construction.
    Layer::setColor(color);
    Layer::setOpacity(opacity);
    setContentSize(size);
}

void ColorLayer::draw(DrawList& list, const Transform& toSurface) const {
    list.add({.toSurface = toSurface, .size = contentSize(), .color = color(), .opacity = opacity(), .node = this});
}

} // namespace engine

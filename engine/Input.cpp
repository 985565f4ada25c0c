/*
 * Passes touches, sensor events and typed text on to layers and the attached text field. A touch
 * is offered to the listeners in order of priority, and those that take it become holders, which
 * alone get its moves and its end. Both lists hold raw pointers, so layers must go through refresh
 * whenever they stop running or change what they take.
 */
#include "engine/Input.h"

#include "engine/TextField.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

bool holds(const std::vector<Layer*>& layers, const Ref<Layer>& layer) {
    return std::find(layers.begin(), layers.end(), layer.get()) != layers.end();
}

// Handlers may change the lists and remove layers, so events go round a copy that keeps the layers alive.
std::vector<Ref<Layer>> copyOf(const std::vector<Layer*>& layers) {
    return {layers.begin(), layers.end()};
}

} // namespace

void Input::refresh(Layer& layer) {
    // Removing first keeps a layer from being listed twice when it is refreshed again.
    std::erase(m_listeners, &layer);
    if (layer.isRunning() && (layer.isTouchEnabled() || layer.m_accelerometer))
        m_listeners.push_back(&layer);
    if (!layer.isRunning() || !layer.isTouchEnabled())
        std::erase(m_holders, &layer);
}

void Input::touchDown(Vec2 point) {
    cancelTouch();
    m_finger = point;
    std::sort(m_listeners.begin(), m_listeners.end(), [](const Layer* a, const Layer* b) {
        // The orders are compared the other way round, so the higher one wins among equal
        // priorities. Priority and order pairs (0,3), (0,7) and (-1,1) are asked as (-1,1), (0,7),
        // (0,3).
        return std::tie(a->m_touchPriority, b->m_touchOrder) < std::tie(b->m_touchPriority, a->m_touchOrder);
    });
    for (const auto& layer : copyOf(m_listeners)) {
        if (!layer->isTouchEnabled() || !layer->isShown() || !layer->onTouchBegan({point, point}))
            continue;
        // The handler may have stopped the layer or turned its touch off. Adding it then would
        // leave a pointer that refresh has already had its chance to remove.
        if (layer->isRunning() && layer->isTouchEnabled())
            m_holders.push_back(layer.get());
        if (layer->m_touchMode == TouchMode::Swallow)
            return;
    }
}

void Input::tellHolders(void (Layer::*handler)(const Touch&), Vec2 point, bool lastEvent) {
    // The exchange yields the last position and stores the new one: a move from (5,5) to (8,5)
    // reports (5,5) as previous.
    const Touch touch{point, std::exchange(m_finger, point)};
    for (const auto& layer : copyOf(m_holders)) {
        // A handler called earlier in this round may have made this layer let go of the touch.
        if (!holds(m_holders, layer))
            continue;
        // Letting go before the call means that a handler which cancels the touch is not called
        // for it a second time.
        if (lastEvent)
            std::erase(m_holders, layer.get());
        (layer.get()->*handler)(touch);
    }
}

void Input::touchMove(Vec2 point) {
    tellHolders(&Layer::onTouchMoved, point, false);
}

void Input::touchUp(Vec2 point) {
    tellHolders(&Layer::onTouchEnded, point, true);
}

void Input::cancelTouch() {
    tellHolders(&Layer::onTouchCancelled, m_finger, true);
}

void Input::accelerate(const Acceleration& acceleration) {
    for (const auto& layer : copyOf(m_listeners)) {
        if (layer->m_accelerometer && layer->isRunning())
            layer->onAccelerate(acceleration);
    }
}

void Input::insertText(const std::string& text) {
    // The reference keeps the field alive even if its own handling of the text detaches it.
    if (const Ref<TextField> field = m_textField)
        field->insertText(text);
}

void Input::deleteBackward() {
    if (const Ref<TextField> field = m_textField)
        field->deleteBackward();
}

} // namespace engine

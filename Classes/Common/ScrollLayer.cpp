/*
 * Turns touches into a vertical offset. Drags and flings both pass through scrollTo, which clamps
 * the offset, moves the bar and then tells the derived layer. A release becomes either a tap or a
 * fling, which update carries on until it is too slow or a new touch stops it.
 */
#include "Common/ScrollLayer.h"

#include "Common/Layout.h"

#include <algorithm>
#include <cmath>

namespace {
/// The point in the space of the layer's parent, which stays put while the layer scrolls.
engine::Vec2 steadyPoint(const engine::Node& layer, engine::Vec2 surfacePoint) {
    return layer.parent() ? layer.parent()->toNodeSpace(surfacePoint) : surfacePoint;
}
} // namespace

ScrollLayer::ScrollLayer(engine::Ref<CScrollBar> bar) : m_bar(std::move(bar)) {
    enableTouch(kTouchPriorityList, engine::TouchMode::Swallow);
    parkBar();
}

void ScrollLayer::showBar(engine::Vec2 at, float size) {
    if (!m_bar)
        return;
    m_bar->setPosition(at);
    m_bar->setBarSize(size);
    m_bar->setPercent(0);
}

void ScrollLayer::parkBar() {
    if (m_bar)
        m_bar->setPosition(kParkedPos);
}

void ScrollLayer::scrollTo(float offset) {
    // The inner max keeps the clamp's bounds in order: a range of -50 pins the offset at 0.
    setPosition({position().x, std::clamp(offset, 0.0F, std::max(m_range, 0.0F))});
    // A zero range would divide by zero here.
    if (m_bar && m_range > 0)
        m_bar->setPercent(this->offset() / m_range);
    onScrolled();
}

void ScrollLayer::moveY(float dy) {
    scrollTo(offset() + dy);
}

bool ScrollLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_bar)
        return false;
    m_moved = false;
    m_flingSpeed = 0;
    unscheduleUpdate();
    m_startScreen = m_lastScreen = steadyPoint(*this, touch.position);
    m_startLocal = toNodeSpace(touch.position);
    return acceptsTouchAt(m_startLocal);
}

void ScrollLayer::onTouchMoved(const engine::Touch& touch) {
    const engine::Vec2 screen = steadyPoint(*this, touch.position);
    m_flingSpeed = screen.y - m_lastScreen.y;
    m_lastScreen = screen;
    // The start point is in the layer's own space, which moves along, so dy is only the distance
    // still to scroll: after a followed move of 8 points it is back to 0.
    const float dy = toNodeSpace(touch.position).y - m_startLocal.y;
    m_moved = countsAsMove(dy);
    moveY(dy);
}

void ScrollLayer::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 travel = steadyPoint(*this, touch.position) - m_startScreen;
    // Exactly 10 points, such as 6 across and 8 up, is still a tap.
    if (m_moved && std::hypot(travel.x, travel.y) > kTapSlop) {
        m_flingSpeed = std::clamp(m_flingSpeed, -kMaxFlingSpeed, kMaxFlingSpeed);
        if (m_flingSpeed != 0)
            scheduleUpdate();
        return;
    }
    m_flingSpeed = 0;
    onTap(toNodeSpace(touch.position));
}

void ScrollLayer::update(float elapsed) {
    inertiaMove(elapsed);
}

void ScrollLayer::inertiaMove(float elapsed) {
    const float sign = m_flingSpeed < 0 ? -1.0F : 1.0F;
    // Decay runs towards zero: at speed 20, a frame of 1/60 s leaves 19.25. A long frame that
    // crosses zero fails the next test and ends the fling.
    m_flingSpeed -= elapsed * kFlingDecay * sign;
    if (m_flingSpeed * sign > kFlingStop) {
        moveY(kFlingStep * m_flingSpeed);
        return;
    }
    m_flingSpeed = 0;
    unscheduleUpdate();
}

void ScrollLayer::onExit() {
    removeAllChildren();
}

#pragma once

#include "Common/CScrollBar.h"

/// The one drag-and-fling scroller: a layer whose vertical position is its scroll offset, from 0 (the first rows)
/// up to its scroll range. It follows the finger one to one, keeps sliding after a fling and drives a scroll bar.
/// Without a bar it takes no touches. Derived layers say where a touch may begin and what a tap means.
class ScrollLayer : public engine::Layer {
public:
    /// Screen points a release may lie from the touch's start and still be a tap.
    static constexpr float kTapSlop = 10;
    /// Screen points per move event.
    static constexpr float kMaxFlingSpeed = 50;
    /// Speed lost per second.
    static constexpr float kFlingDecay = 45;
    /// The part of the speed moved each frame.
    static constexpr float kFlingStep = 0.7F;
    static constexpr float kFlingStop = 0.1F;

    /// Scrolls by `dy` points within the range and moves the bar.
    void moveY(float dy);
    /// One frame of the fling: the speed decays and the layer moves by part of it, until it is too slow.
    void inertiaMove(float elapsed);

    float offset() const { return position().y; }
    float scrollRange() const { return m_range; }
    bool isFlinging() const { return m_flingSpeed != 0; }
    /// Points scrolled per frame by the fling now under way, signed as the finger moved.
    float flingSpeed() const { return m_flingSpeed; }
    CScrollBar* scrollBar() const { return m_bar.get(); }

protected:
    /// Registers the handler at priority 0, swallowing, and parks the bar.
    explicit ScrollLayer(engine::Ref<CScrollBar> bar);

    void setScrollRange(float range) { m_range = range; }
    /// Places the bar beside the layer, in its parent's space, at the top of its track.
    void showBar(engine::Vec2 at, float size);
    void parkBar();

    /// Whether a touch beginning at this point of the layer's own space is taken.
    virtual bool acceptsTouchAt(engine::Vec2 local) const = 0;
    /// A release that was no fling, at a point of the layer's own space.
    virtual void onTap(engine::Vec2 local) = 0;
    /// After every change of the offset, for what must keep its place on the screen.
    virtual void onScrolled() {}
    /// Whether a move that leaves the finger `dy` points above where it began makes the release a fling rather
    /// than a tap; the last move decides.
    virtual bool countsAsMove(float /*dy*/) const { return true; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// Runs the fling while one is under way.
    void update(float elapsed) override;
    /// Removes every row with clean-up.
    void onExit() override;

private:
    void scrollTo(float offset);

    engine::Ref<CScrollBar> m_bar;
    bool m_moved = false;
    engine::Vec2 m_startLocal;
    engine::Vec2 m_startScreen;
    engine::Vec2 m_lastScreen;
    float m_range = 0;
    float m_flingSpeed = 0;
};

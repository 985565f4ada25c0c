#pragma once

#include "Common/Answer.h"

#include "engine/Layer.h"

class CScrollBar;
class CShowCardInf;

struct OtherCardSelRet {
    /// The tapped cell, from 0; the card number is one more.
    int index = -1;
};

/// The card album: every card kind in a grid of heads, scrolled by dragging and flinging. A kind never collected
/// shows a placeholder, a kind in state 1 is dimmed; a tap on a collected kind reports it.
class OtherCardLayer : public engine::Layer {
public:
    static constexpr int kCardKinds = 245;
    static constexpr float kGridTop = 720;
    static constexpr float kListBottom = 192;
    /// Touches are taken only between these heights of the design.
    static constexpr int kTouchBottom = 147;
    static constexpr int kTouchTop = 708;
    static constexpr float kMaxFlingSpeed = 50;

    explicit OtherCardLayer(Answer<OtherCardSelRet> answer);

    /// Lays out the cells from the collection as it stands.
    void refreshShowState();
    void inertiaMove(float elapsed);
    /// Scrolls by `delta`, within 0 and the scroll limit.
    void moveY(float delta);

    // What tests look at
    float scrollLimit() const { return m_scrollLimit; }
    int columns() const { return m_columns; }
    int gap() const { return m_gap; }
    engine::Size cellSize() const { return m_cell; }
    CScrollBar* scrollBar() const { return m_pBar.get(); }
    float speed() const { return m_speed; }
    bool isFlinging() const { return isScheduled(&OtherCardLayer::inertiaMove); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

private:
    /// The height of a point of the layer in the design space that holds the layer.
    float designY(engine::Vec2 local) const { return position().y + local.y; }
    void setScrolled(float y);
    void selectAt(engine::Vec2 local);

    Answer<OtherCardSelRet> m_answer;
    OtherCardSelRet m_ret;
    engine::Size m_cell;
    int m_columns = 1;
    int m_gap = 0;
    float m_scrollLimit = 0;
    engine::Ref<CScrollBar> m_pBar;
    engine::Ref<CShowCardInf> m_pShowCard;
    engine::Vec2 m_startLocal;
    engine::Vec2 m_startDesign;
    float m_lastDesignY = 0;
    bool m_moved = false;
    float m_speed = 0;
};

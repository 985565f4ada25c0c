#pragma once

#include "Common/Answer.h"
#include "Common/ScrollLayer.h"

class CShowCardInf;

struct OtherCardSelRet {
    /// The tapped cell, from 0; the card number is one more.
    int index = -1;
};

/// The card album: every card kind in a grid of heads, scrolled by dragging and flinging. A kind never collected
/// shows a placeholder, a kind in state 1 is dimmed; a tap on a collected kind reports it. A grid that fits the
/// screen keeps its bar hidden.
class OtherCardLayer : public ScrollLayer {
public:
    static constexpr int kCardKinds = 245;
    static constexpr float kGridTop = 720;
    static constexpr float kListBottom = 192;
    /// Touches are taken only between these heights of the design.
    static constexpr int kTouchBottom = 147;
    static constexpr int kTouchTop = 708;

    explicit OtherCardLayer(Answer<OtherCardSelRet> answer);

    /// Lays out the cells from the collection as it stands.
    void refreshShowState();

    // What tests look at
    float scrollLimit() const { return scrollRange(); }
    int columns() const { return m_columns; }
    int gap() const { return m_gap; }
    engine::Size cellSize() const { return m_cell; }
    float speed() const { return flingSpeed(); }

protected:
    bool acceptsTouchAt(engine::Vec2 local) const override;
    void onTap(engine::Vec2 local) override;
    void onScrolled() override;
    bool countsAsMove(float dy) const override;

private:
    Answer<OtherCardSelRet> m_answer;
    OtherCardSelRet m_ret;
    engine::Size m_cell;
    int m_columns = 1;
    int m_gap = 0;
    engine::Ref<CShowCardInf> m_pShowCard;
};

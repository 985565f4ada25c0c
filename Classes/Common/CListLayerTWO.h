#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"
#include "Common/ScrollLayer.h"

/// The scrolling grid of two columns. A tap reports the cell drawn under the finger.
class CListLayerTWO : public ScrollLayer {
public:
    static constexpr engine::Vec2 kBarAt{630, 438};

    CListLayerTWO(Answer<CListLayerRet1> answer, engine::Ref<CScrollBar> bar);

    /// Cell i at its top left corner (160 + 310 (i mod 2), 580 - 220 (i div 2)).
    void push_back(engine::Ref<engine::Node> cell);
    /// The same from 572.
    void push_back_wide(engine::Ref<engine::Node> cell);
    void clearAll();

    int cellCount() const { return m_cellCount; }

protected:
    bool acceptsTouchAt(engine::Vec2 local) const override;
    void onTap(engine::Vec2 local) override;

private:
    void add(engine::Ref<engine::Node> cell, float firstRowY);
    /// The column under the point, or -1 outside both.
    static int columnAt(float x);

    Answer<CListLayerRet1> m_answer;
    CListLayerRet1 m_ret;
    int m_cellCount = 0;
    float m_firstRowY = 580;
};

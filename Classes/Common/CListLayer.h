#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"
#include "Common/ScrollLayer.h"

#include <vector>

/// The vertical list of rows. A tap reports the row drawn under the finger with the tag the row had when added.
class CListLayer : public ScrollLayer {
public:
    /// Where the bar stands in the owner's space once the list is long enough.
    static constexpr engine::Vec2 kBarAt{622, 438};

    /// Without a bar the list only shows its rows and takes no touches.
    CListLayer(Answer<CListLayerRet> answer, engine::Ref<CScrollBar> bar);

    /// Rows 116 apart; the bar from 6 rows.
    void push_back(engine::Ref<engine::Node> row);
    /// Rows 130 apart; the bar from 5 rows.
    void push_back2(engine::Ref<engine::Node> row);
    /// As `push_back2`, scrolling further per row.
    void push_back3(engine::Ref<engine::Node> row);
    /// Removes every row and its tag and parks the bar; the offset stays.
    void clearAll();

    int rowCount() const { return m_rowCount; }

    /// How one push operation places its rows and scrolls them.
    struct Placement;

protected:
    bool acceptsTouchAt(engine::Vec2 local) const override;
    void onTap(engine::Vec2 local) override;

private:
    void add(engine::Ref<engine::Node> row, const Placement& placement);

    Answer<CListLayerRet> m_answer;
    CListLayerRet m_ret;
    int m_rowCount = 0;
    std::vector<int> m_rowTags;
    /// The rows of the current fill stand this far apart, the first one at this height.
    float m_rowSpacing = 116;
    float m_firstRowY = 666;
};

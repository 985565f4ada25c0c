#include "Common/CListLayer.h"

#include <cmath>
#include <cstdlib>

struct CListLayer::Placement {
    float firstRowY;
    float spacing;
    /// Rows from which the bar shows.
    int barFrom;
    /// Rows per part of the bar's size.
    int barDivisor;
    /// Scroll points per row, and the rows that fit without scrolling.
    float rangePerRow;
    int rowsInView;
};

namespace {
constexpr float kRowX = 320;
/// A touch may begin this far to either side of the rows' middle.
constexpr float kHalfWidth = 285;
/// Touches may begin from this height down, 150 per row.
constexpr float kTouchTop = 741;
constexpr float kTouchPerRow = 150;

constexpr CListLayer::Placement kPlain{666, 116, 6, 5, 116, 5};
constexpr CListLayer::Placement kSpaced{650, 130, 5, 4, 130, 4};
constexpr CListLayer::Placement kSpacedFar{650, 130, 5, 4, 150, 4};
} // namespace

CListLayer::CListLayer(Answer<CListLayerRet> answer, engine::Ref<CScrollBar> bar)
    : ScrollLayer(std::move(bar)), m_answer(std::move(answer)) {}

void CListLayer::push_back(engine::Ref<engine::Node> row) {
    add(std::move(row), kPlain);
}

void CListLayer::push_back2(engine::Ref<engine::Node> row) {
    add(std::move(row), kSpaced);
}

void CListLayer::push_back3(engine::Ref<engine::Node> row) {
    add(std::move(row), kSpacedFar);
}

void CListLayer::add(engine::Ref<engine::Node> row, const Placement& placement) {
    const int index = m_rowCount;
    m_rowTags.push_back(row->tag());
    auto placed = addChild(std::move(row));
    placed->setPosition({kRowX, placement.firstRowY - placement.spacing * static_cast<float>(index)});
    m_firstRowY = placement.firstRowY;
    m_rowSpacing = placement.spacing;
    const int count = ++m_rowCount;
    if (!scrollBar())
        return;
    if (count < placement.barFrom) {
        setScrollRange(0);
        parkBar();
        return;
    }
    const int barParts = count / placement.barDivisor + 1;
    showBar(kBarAt, 1.0F / static_cast<float>(barParts));
    setScrollRange(placement.rangePerRow * static_cast<float>(count - placement.rowsInView));
}

void CListLayer::clearAll() {
    for (const auto& row : std::vector(children()))
        row->removeFromParent();
    m_rowCount = 0;
    m_rowTags.clear();
    parkBar();
}

bool CListLayer::acceptsTouchAt(engine::Vec2 local) const {
    const float below = kTouchTop - local.y;
    return std::abs(local.x - kRowX) <= kHalfWidth && below >= 0 &&
           below <= kTouchPerRow * static_cast<float>(m_rowCount);
}

void CListLayer::onTap(engine::Vec2 local) {
    // Each row answers over its own height, centred on where it is drawn.
    const float below = m_firstRowY + m_rowSpacing / 2 - local.y;
    if (std::abs(local.x - kRowX) > kHalfWidth || below < 0 || below >= m_rowSpacing * static_cast<float>(m_rowCount))
        return;
    const int row = static_cast<int>(below / m_rowSpacing);
    m_ret.row = row;
    m_ret.tag = m_rowTags[static_cast<std::size_t>(row)];
    m_answer(m_ret);
}

#include "Common/CListLayerTWO.h"

namespace {
constexpr float kFirstColumnX = 160;
constexpr float kColumnSpacing = 310;
constexpr float kRowSpacing = 220;
constexpr float kPlainFirstRowY = 580;
constexpr float kWideFirstRowY = 572;
constexpr int kBarFrom = 5;
constexpr int kBarDivisor = 5;
constexpr float kRangePerRow = 230;
constexpr float kRangeInView = 600;
/// A touch may begin from this height down, 230 per cell.
constexpr float kTouchTop = 695;
constexpr float kTouchPerCell = 230;
/// The middle of a cell's pictures stands this far above the cell's place (floors 30, rooms 40, the first
/// entry 20); each row answers over the height it is placed apart, centred there.
constexpr float kCellMiddleAbove = 30;
// Across, as seen from the first column's x: columns 0 and 1 and the gap between them.
constexpr float kLeftEdge = -130;
constexpr float kRightEdge = 440;
constexpr float kGapFrom = 130;
constexpr float kGapTo = 180;
} // namespace

CListLayerTWO::CListLayerTWO(Answer<CListLayerRet1> answer, engine::Ref<CScrollBar> bar)
    : ScrollLayer(std::move(bar)), m_answer(std::move(answer)) {}

void CListLayerTWO::push_back(engine::Ref<engine::Node> cell) {
    add(std::move(cell), kPlainFirstRowY);
}

void CListLayerTWO::push_back_wide(engine::Ref<engine::Node> cell) {
    add(std::move(cell), kWideFirstRowY);
}

void CListLayerTWO::add(engine::Ref<engine::Node> cell, float firstRowY) {
    const int index = m_cellCount;
    auto placed = addChild(std::move(cell));
    placed->setAnchorPoint({0, 1});
    const int row = index / 2;
    placed->setPosition({kFirstColumnX + kColumnSpacing * static_cast<float>(index % 2),
                         firstRowY - kRowSpacing * static_cast<float>(row)});
    m_firstRowY = firstRowY;
    const int count = ++m_cellCount;
    if (!scrollBar())
        return;
    if (count < kBarFrom) {
        setScrollRange(0);
        parkBar();
        return;
    }
    const int barParts = count / kBarDivisor + 1;
    const int rows = (count + 1) / 2;
    showBar(kBarAt, 1.0F / static_cast<float>(barParts));
    setScrollRange(kRangePerRow * static_cast<float>(rows) - kRangeInView);
}

void CListLayerTWO::clearAll() {
    for (const auto& cell : std::vector(children()))
        cell->removeFromParent();
    m_cellCount = 0;
    parkBar();
}

int CListLayerTWO::columnAt(float x) {
    const float across = x - kFirstColumnX;
    if (across < kLeftEdge || across > kRightEdge || (across > kGapFrom && across < kGapTo))
        return -1;
    return across >= kGapTo ? 1 : 0;
}

bool CListLayerTWO::acceptsTouchAt(engine::Vec2 local) const {
    const float below = kTouchTop - local.y;
    return columnAt(local.x) >= 0 && below >= 0 && below <= kTouchPerCell * static_cast<float>(m_cellCount);
}

void CListLayerTWO::onTap(engine::Vec2 local) {
    // Rows answer over the height they are placed apart, so a tap finds the cell drawn under it at any depth.
    const float below = m_firstRowY + kCellMiddleAbove + kRowSpacing / 2 - local.y;
    const int column = columnAt(local.x);
    if (column < 0 || below < 0)
        return;
    const int index = static_cast<int>(below / kRowSpacing) * 2 + column;
    if (index >= m_cellCount)
        return;
    m_ret.cell = index;
    m_answer(m_ret);
}

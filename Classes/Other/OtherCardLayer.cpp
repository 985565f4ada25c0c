/*
 * Lays out one cell per card number and turns a tap back into a card number by the same
 * arithmetic. refreshShowState measures a head picture, derives columns and gap from it, and sets
 * the scroll range; the constructor runs it first because the bar's length depends on that range.
 * onTap relies on the cell size, columns and gap left there, so a change to the layout must be
 * made in both.
 */
#include "Other/OtherCardLayer.h"

#include "Common/CScrollBar.h"
#include "Common/CShowCardInf.h"
#include "Common/Layout.h"

#include "Data/CGameData.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstdlib>

using engine::Vec2;

namespace {
constexpr float kDesignWidth = 640;
constexpr const char* kSizingFrame = "1_head.png";
constexpr const char* kPlaceholder = "hr_query_box.PNG";
constexpr int kBadgeZ = 1;
constexpr int kCardDetailZ = 20;
constexpr int kDimmedOpacity = 128;
constexpr int kDimmedState = 1;
/// States above this one are shown in full but are not for selection.
constexpr int kLastSelectableState = 2;
constexpr float kNumberRise = 4;
constexpr float kBarX = 630;
constexpr float kBarY = 435;
/// Scroll points per part of the bar's length.
constexpr float kBarScale = 528;
constexpr int kDigitGlyphs = 10;
/// Points a drag must leave the finger above or below its start before its release is no tap.
constexpr int kMoveSlop = 2;

/// How far right of the cell's middle the number stands, by its digits.
float numberOffset(int number) {
    // The number grows to the right from its left edge, so a longer one starts further left: 9 at
    // +10, 42 at +2, 245 at -4.
    if (number < 10)
        return 10;
    if (number < 100)
        return 2;
    return -4;
}
} // namespace

OtherCardLayer::OtherCardLayer(Answer<OtherCardSelRet> answer)
    : ScrollLayer(engine::make<CScrollBar>()), m_answer(std::move(answer)) {
    refreshShowState();
    // The bar goes on after the cells so that it is drawn over them.
    addChild(engine::Ref<CScrollBar>(scrollBar()));
    // The bar's share shrinks as the range grows and stays below one half: a range of 528 gives
    // 1/3, and 1056 gives 1/4.
    if (scrollRange() > 0)
        showBar({kBarX, kBarY}, 1 / (scrollRange() / kBarScale + 2));
    else
        scrollBar()->setVisible(false);
    m_pShowCard = addChild(engine::make<CShowCardInf>(), kCardDetailZ);
    m_pShowCard->setVisible(false);
}

void OtherCardLayer::refreshShowState() {
    const CardCollection collection = CGameData::Inst()->getCollection();
    m_cell = engine::pictures().frame(kSizingFrame).size();
    // The inner limit prevents a division by zero, the outer one keeps at least one column. A cell
    // 100 wide gives 6 columns, and the 40 points left over 7 gaps give 5 after the fraction is
    // cut.
    m_columns = std::max(1, static_cast<int>(kDesignWidth / std::max(m_cell.width, 1.0F)));
    m_gap = static_cast<int>((kDesignWidth - static_cast<float>(m_columns) * m_cell.width) /
                             static_cast<float>(m_columns + 1));
    const auto gap = static_cast<float>(m_gap);
    const engine::Picture digits = engine::pictures().file("lvnum.png");

    float lastTop = kGridTop;
    for (int i = 0; i < kCardKinds; ++i) {
        const int number = i + 1;
        const int state = collection.at(static_cast<std::size_t>(number));
        const std::string head = engine::format("%d_head.png", number);
        auto cell = state != 0 && engine::pictures().hasFrame(head) ? engine::Sprite::fromFrame(head)
                                                                    : engine::Sprite::fromFile(kPlaceholder);
        const int row = i / m_columns;
        const float x = gap + static_cast<float>(i % m_columns) * (gap + m_cell.width);
        const float y = kGridTop - static_cast<float>(row) * (gap + m_cell.height);
        cell->setAnchorPoint({0, 1});
        cell->setPosition({x, y});
        if (state == kDimmedState)
            cell->setOpacity(kDimmedOpacity);
        addChild(cell);
        lastTop = y;

        const engine::Size own = cell->contentSize();
        const float numberX = x + own.width / 2 + numberOffset(number);
        auto badge = addChild(engine::Sprite::fromFile("no.png"), kBadgeZ);
        badge->setAnchorPoint({1, 0});
        badge->setPosition({numberX, y - own.height});
        auto label =
            addChild(engine::make<engine::NumberLabel>(std::to_string(number), digits, kDigitGlyphs, '0'), kBadgeZ);
        label->setAnchorPoint({0, 0});
        label->setPosition({numberX, y - own.height + kNumberRise});
    }
    // lastTop is the top edge of the last row, so the range is how far that row's bottom edge lies
    // below 192: a bottom at -808 gives 1000.
    setScrollRange(kListBottom - (lastTop - m_cell.height));
}

// The bar is a child of the moving layer, so the offset is taken off again: at offset 100 it is
// placed at 335 to appear at 435.
void OtherCardLayer::onScrolled() {
    // The bar keeps its place on the screen while the grid moves under it.
    if (scrollRange() > 0)
        scrollBar()->setPosition({kBarX, kBarY - offset()});
}

bool OtherCardLayer::countsAsMove(float dy) const {
    // The fraction is cut before comparing, so 2.9 points still count as a tap and 3 points, up or
    // down, as a move.
    return std::abs(static_cast<int>(dy)) > kMoveSlop;
}

bool OtherCardLayer::acceptsTouchAt(Vec2 local) const {
    const int height = static_cast<int>(offset() + local.y);
    return height > kTouchBottom && height <= kTouchTop;
}

void OtherCardLayer::onTap(Vec2 local) {
    const auto gap = static_cast<float>(m_gap);
    const float down = kGridTop - local.y;
    const float across = local.x - gap;
    // Negative distances must go before the casts below, which cut towards zero and would turn
    // -0.5 into row or column 0.
    if (down < 0 || across < 0)
        return;
    const int row = static_cast<int>(down / (gap + m_cell.height));
    const int column = static_cast<int>(across / (gap + m_cell.width));
    // What remains after whole steps tells picture from gap: with cells of 100 and a gap of 5, 102
    // points down is row 0 but past its picture.
    const bool onPicture = down - static_cast<float>(row) * (gap + m_cell.height) <= m_cell.height &&
                           across - static_cast<float>(column) * (gap + m_cell.width) <= m_cell.width;
    const int index = m_columns * row + column;
    // The strip right of the last column would otherwise count as the first cell of the next row,
    // and the last row may have places beyond the final card.
    if (!onPicture || column >= m_columns || index >= kCardKinds)
        return;
    const int number = index + 1;
    // The state is read afresh from the store, not remembered from the layout.
    const int state = CGameData::Inst()->getCollection().at(static_cast<std::size_t>(number));
    LOG_TRACE("touch withch one iSel:%d, state:%d\n", index, state);
    if (state < kDimmedState || state > kLastSelectableState)
        return;
    m_ret.index = index;
    m_answer(m_ret);
}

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
#include <cmath>
#include <cstdlib>

using engine::Vec2;

namespace {
constexpr const char* kTag = "OtherCardLayer";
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
/// A drag of more than this is a move, and a release this far from its start a fling, in design points.
constexpr int kMoveSlop = 2;
constexpr float kFlingSlop = 10;
/// Fling speed lost per second, and the part of it that each frame scrolls.
constexpr float kFlingBrake = 45;
constexpr float kFlingStep = 0.7F;
constexpr float kFlingStop = 0.1F;
constexpr int kDigitGlyphs = 10;

/// How far right of the cell's middle the number stands, by its digits.
float numberOffset(int number) {
    if (number < 10)
        return 10;
    if (number < 100)
        return 2;
    return -4;
}
} // namespace

OtherCardLayer::OtherCardLayer(Answer<OtherCardSelRet> answer) : m_answer(std::move(answer)) {
    enableTouch(kTouchPriorityList, engine::TouchMode::Swallow);
    refreshShowState();
    if (m_scrollLimit > 0) {
        m_pBar = addChild(engine::make<CScrollBar>());
        m_pBar->setBarSize(1 / (m_scrollLimit / kBarScale + 2));
        m_pBar->setPercent(0);
        m_pBar->setPosition({kBarX, kBarY});
    }
    m_pShowCard = addChild(engine::make<CShowCardInf>(), kCardDetailZ);
    m_pShowCard->setVisible(false);
}

void OtherCardLayer::refreshShowState() {
    const CardCollection collection = CGameData::Inst()->getCollection();
    m_cell = engine::pictures().frame(kSizingFrame).size();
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
        const float x = gap + static_cast<float>(i % m_columns) * (gap + m_cell.width);
        const float y = kGridTop - static_cast<float>(i / m_columns) * (gap + m_cell.height);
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
    m_scrollLimit = kListBottom - (lastTop - m_cell.height);
}

void OtherCardLayer::setScrolled(float y) {
    setPosition({position().x, std::clamp(y, 0.0F, std::max(m_scrollLimit, 0.0F))});
    if (m_scrollLimit <= 0 || !m_pBar)
        return;
    m_pBar->setPercent(position().y / m_scrollLimit);
    // The bar keeps its place on the screen while the grid moves under it.
    m_pBar->setPosition({kBarX, kBarY - position().y});
}

void OtherCardLayer::moveY(float delta) {
    setScrolled(position().y + delta);
}

bool OtherCardLayer::onTouchBegan(const engine::Touch& touch) {
    unschedule(&OtherCardLayer::inertiaMove);
    m_speed = 0;
    m_moved = false;
    m_startLocal = toNodeSpace(touch.position);
    m_startDesign = {position().x + m_startLocal.x, designY(m_startLocal)};
    m_lastDesignY = m_startDesign.y;
    const int height = static_cast<int>(m_startDesign.y);
    return height > kTouchBottom && height <= kTouchTop;
}

void OtherCardLayer::onTouchMoved(const engine::Touch& touch) {
    const Vec2 local = toNodeSpace(touch.position);
    const float nowY = designY(local);
    m_speed = nowY - m_lastDesignY;
    m_lastDesignY = nowY;
    const float delta = local.y - m_startLocal.y;
    m_moved = std::abs(static_cast<int>(delta)) > kMoveSlop;
    moveY(delta);
}

void OtherCardLayer::onTouchEnded(const engine::Touch& touch) {
    const Vec2 local = toNodeSpace(touch.position);
    const Vec2 design{position().x + local.x, designY(local)};
    const float travelled = std::hypot(design.x - m_startDesign.x, design.y - m_startDesign.y);
    if (m_moved && travelled > kFlingSlop) {
        m_speed = std::clamp(m_speed, -kMaxFlingSpeed, kMaxFlingSpeed);
        schedule(&OtherCardLayer::inertiaMove);
        return;
    }
    selectAt(local);
}

void OtherCardLayer::selectAt(Vec2 local) {
    const auto gap = static_cast<float>(m_gap);
    const float down = kGridTop - local.y;
    const float across = local.x - gap;
    if (down < 0 || across < 0)
        return;
    const int row = static_cast<int>(down / (gap + m_cell.height));
    const int column = static_cast<int>(across / (gap + m_cell.width));
    const bool onPicture = down - static_cast<float>(row) * (gap + m_cell.height) <= m_cell.height &&
                           across - static_cast<float>(column) * (gap + m_cell.width) <= m_cell.width;
    const int index = m_columns * row + column;
    if (!onPicture || column >= m_columns || index >= kCardKinds)
        return;
    const int state = CGameData::Inst()->getCollection().at(static_cast<std::size_t>(index + 1));
    LOG_DEBUG(kTag, "touch withch one iSel:%d, state:%d\n", index, state);
    if (state < kDimmedState || state > kLastSelectableState)
        return;
    m_ret.index = index;
    m_answer(m_ret);
}

void OtherCardLayer::inertiaMove(float elapsed) {
    const float direction = m_speed < 0 ? -1.0F : 1.0F;
    m_speed -= elapsed * direction * kFlingBrake;
    if (m_speed * direction > kFlingStop) {
        moveY(m_speed * kFlingStep);
        return;
    }
    m_speed = 0;
    unschedule(&OtherCardLayer::inertiaMove);
}

void OtherCardLayer::onExit() {
    removeAllChildren();
    engine::Layer::onExit();
}

/*
 * Lays two copies of one picture over each other: the lower is the track, the upper is squeezed in
 * height and slid along it.
 */
#include "Common/CScrollBar.h"

#include <algorithm>

namespace {
constexpr float kSmallestBar = 0.01F;
} // namespace

CScrollBar::CScrollBar() {
    m_track = addChild(engine::Sprite::fromFile(kPicture));
    m_bar = addChild(engine::Sprite::fromFile(kPicture), 1);
    m_bar->setAnchorPoint({0.5, 1});
}

void CScrollBar::setBarSize(float size) {
    if (size < 0)
        size = kSmallestBar;
    m_barSize = std::min(size, 1.0F);
    m_bar->setScaleY(m_barSize);
}

void CScrollBar::setPercent(float percent) {
    const float height = m_bar->contentSize().height;
    // Height 400, size 0.25 and percent 1 put the bar's top at -100, so it ends at -200.
    m_bar->setPosition({0, height / 2 - height * (1 - m_barSize) * percent});
}

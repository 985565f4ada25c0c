/*
 * Shows a title on the bar picture, making a new shadowed label for each text.
 */
#include "Common/TitleBar.h"

#include "Common/TextNode.h"

namespace {
constexpr engine::Size kTitleBox{300, 40};
constexpr float kTitleFontSize = 40;
/// The text's lower-left corner on the bar.
constexpr engine::Vec2 kTitleAt{45, 28};
} // namespace

TitleBar::TitleBar() : engine::Sprite(engine::pictures().file(kPicture)) {}

TitleBar::~TitleBar() = default;

void TitleBar::initLabel(const char* /*text*/) {
    m_title = nullptr;
}

void TitleBar::setTitleString(const std::string& text) {
    // The bar holds the old label as a child too, so replacing the reference alone would leave
    // both titles on show.
    if (m_title)
        m_title->removeFromParent();
    m_title = addChild(TextNode::shadowed(text, kTitleBox, engine::Align::Left, kTitleFontSize));
    m_title->setPosition(kTitleAt);
    m_title->setAnchorPoint({0, 0});
}

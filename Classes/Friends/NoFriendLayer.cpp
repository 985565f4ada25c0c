/*
 * Builds a small notice from a window picture, a line of text and an OK button, and hands the
 * press to the owner through the stored answer callback. The text starts as a default that
 * setInfoLabel can replace after construction. A press does not remove the layer here, so closing
 * it is left to whoever receives the answer.
 */
#include "Friends/NoFriendLayer.h"

#include "Common/CaptionButton.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

using engine::Vec2;

namespace {
constexpr Vec2 kWindowAt{0, 130};
constexpr float kWindowScale = 2;
constexpr Vec2 kMenuAt{-80, 0};
constexpr Vec2 kOkCaptionAt{74, 42};
constexpr CaptionStyle kOkCaption{{127, 36}, engine::Align::Centre, 36};
constexpr Vec2 kInfoAt{0, 180};
constexpr float kInfoFontSize = 30;
} // namespace

NoFriendLayer::NoFriendLayer(Answer<NoFriendLayerRet> answer) : m_answer(std::move(answer)) {
    auto window = addChild(engine::Sprite::fromFile("fr_window.png"));
    window->setScale(kWindowScale);
    window->setPosition(kWindowAt);

    auto ok = captionItem(kButtonPicture, localized("sureTip"), kOkCaptionAt, kOkCaption, [this] { menuCallback(); });
    ok->setTag(NoFriendLayerRet::kOk);
    ok->setAnchorPoint({0, 0});
    auto menu = addChild(engine::make<engine::Menu>(std::vector{ok}));
    menu->setAnchorPoint({0, 0});
    menu->setPosition(kMenuAt);

    m_pInfo = addChild(TextNode::textWithString(localized("noFriendLayerTip1"), kInfoFontSize));
    m_pInfo->setShadowColor(engine::kBlack);
    m_pInfo->setPosition(kInfoAt);
}

void NoFriendLayer::setInfoLabel(const std::string& text) {
    m_pInfo->setString(text);
}

// The callback comes last, so no member is touched after the owner has had the chance to drop this
// layer.
void NoFriendLayer::menuCallback() {
    m_ret.button = NoFriendLayerRet::kOk;
    m_answer(m_ret);
}

/*
 * Builds and drives a confirm panel that shows one player's row under a title and a question.
 * enterWithType picks the texts and the player, then slideIn brings in the panel and the row and
 * fills the row. The row's list is a sibling of the panel, not its child, so both have to be moved
 * on entry and on exit. The buttons only report their tag through m_answer, and neither closes the
 * panel here.
 */
#include "Friends/CFriendInfoLayer.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CScrollBar.h"
#include "Common/CShowCardInf.h"
#include "Common/CaptionButton.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <array>

using engine::Vec2;

namespace {
constexpr engine::Size kPanelSize{592, 483};
constexpr engine::Color kPanelColor{14, 11, 16};
constexpr Vec2 kPanelBuiltAt{960, 560};
constexpr Vec2 kPanelFrom{900, 280};
constexpr Vec2 kPanelAt{28, 280};
constexpr Vec2 kPanelAway{960, 280};
constexpr Vec2 kListBuiltAt{0, -30};
// The row stands between the title and the text, clear of the buttons below, centred on the window.
constexpr Vec2 kListFrom{640, -61};
constexpr Vec2 kListAt{4, -66};
constexpr Vec2 kSearchListAt = kListAt;
// Half the panel's width of 592, which the title and the text share as their centre line.
constexpr Vec2 kWindowAt{296, 240};
constexpr float kWindowScale = 2;
constexpr Vec2 kMenuAt{145, 20};
constexpr Vec2 kOkAt{-20, 0};
constexpr Vec2 kCancelAt{180, 0};
constexpr Vec2 kCaptionAt{0, -5};
constexpr CaptionStyle kCaption{{}, engine::Align::Left, 36, {-0.6F, -0.5F}};
constexpr Vec2 kTitleAt{296, 425};
constexpr float kTitleFontSize = 55;
constexpr engine::Color kTitleBuiltColor{122, 37, 8};
constexpr engine::Color kTitleColor{255, 255, 204};
constexpr Vec2 kTextAt{296, 200};
constexpr float kTextFontSize = 30;

// Both members are keys that enterWithType passes to localized, not texts to display.
struct TypeTexts {
    const char* title;
    const char* text;
};

/// By `FriendInfoLayerType`, from 1.
constexpr std::array<TypeTexts, 4> kTexts{{{"friendInfoLayerTip3", "friendInfoLayerTip4"},
                                           {"friendInfoLayerTip1", "friendInfoLayerTip2"},
                                           {"friendInfoLayerTip5", "friendInfoLayerTip6"},
                                           {"friendInfoLayerTip7", "friendInfoLayerTip8"}}};
} // namespace

CFriendInfoLayer::CFriendInfoLayer(Answer<CFriendInfoLayerRet> answer) : m_answer(std::move(answer)) {
    m_pPanel = addChild(engine::make<engine::ColorLayer>(kPanelColor, 0, kPanelSize));
    m_pPanel->setAnchorPoint({0.5, 0.5});
    m_pPanel->setPosition(kPanelBuiltAt);

    auto window = m_pPanel->addChild(engine::Sprite::fromFile("fr_window2.png"));
    window->setScale(kWindowScale);
    window->setPosition(kWindowAt);

    // The tag is captured by value, so one menuCallback serves both buttons and can tell them
    // apart.
    const auto button = [this](const char* key, int tag, Vec2 at) {
        auto item =
            captionItem(kButtonPicture, localized(key), kCaptionAt, kCaption, [this, tag] { menuCallback(tag); });
        item->setTag(tag);
        item->setAnchorPoint({0, 0});
        item->setPosition(at);
        return item;
    };
    auto menu = m_pPanel->addChild(
        engine::make<engine::Menu>(std::vector{button("sureTip", CFriendInfoLayerRet::kOk, kOkAt),
                                               button("cancelTip", CFriendInfoLayerRet::kCancel, kCancelAt)}));
    menu->setPosition(kMenuAt);

    m_pTitle = m_pPanel->addChild(TextNode::textWithString("", kTitleFontSize));
    m_pTitle->setColor(kTitleBuiltColor);
    m_pTitle->setPosition(kTitleAt);
    m_pText = m_pPanel->addChild(TextNode::textWithString("", kTextFontSize));
    m_pText->setShadowColor(engine::kBlack);
    m_pText->setPosition(kTextAt);

    m_pList = addChild(
        engine::make<CListLayer>(answerTo(this, &CFriendInfoLayer::cbList), addChild(engine::make<CScrollBar>())));
    m_pList->setPosition(kListBuiltAt);
    m_pShowCard = addChild(engine::make<CShowCardInf>());
}

// Defined here because the header only declares the classes of the held nodes, while here they are
// complete.
CFriendInfoLayer::~CFriendInfoLayer() = default;

void CFriendInfoLayer::enterWithType(FriendInfoLayerType type, const std::optional<CFriendInf>& shown) {
    m_iLayerType = type;
    // Types start at 1 and the table at 0, so Delete reads entry 0 and Invite entry 3. A type
    // outside 1 to 4 makes at() throw.
    const TypeTexts& texts = kTexts.at(static_cast<std::size_t>(type - 1));
    m_pTitle->setString(localized(texts.title));
    m_pText->setString(localized(texts.text));
    m_pTitle->setColor(kTitleColor);
    m_pTitle->setShadowColor(engine::kBlack);
    m_pText->setColor(engine::kWhite);
    m_pText->setShadowColor(engine::kBlack);
    // An invitation ignores the player passed in: enter takes the one that the last search stored.
    if (type == FriendInfoLayerType_Invite) {
        enter();
        return;
    }
    // Set before slideIn, which builds the row from it.
    m_pShownFriend = shown;
    slideIn(kListAt);
}

// Changes neither the texts nor the layer type. Called directly, it shows those of the last
// enterWithType.
void CFriendInfoLayer::enter() {
    m_pShownFriend = CGameData::Inst()->getSchUsrInf();
    slideIn(kSearchListAt);
}

// Puts both nodes at their starting points first, so that every entry runs the whole slide
// wherever they were left. The calls with :: reach the free function, which this member's name
// hides.
void CFriendInfoLayer::slideIn(Vec2 listAt) {
    m_pPanel->setAnchorPoint({0.5, 0.5});
    m_pPanel->setPosition(kPanelFrom);
    ::slideIn(*m_pPanel, kPanelAt);
    m_pList->setPosition(kListFrom);
    ::slideIn(*m_pList, listAt);
    showRow();
}

// Clearing first keeps the list at one row at most, however often the panel is entered. Without a
// player the list stays empty.
void CFriendInfoLayer::showRow() {
    m_pList->clearAll();
    if (m_pShownFriend)
        m_pList->push_back(engine::make<CMenuBtn>(*m_pShownFriend));
}

// Running slides are stopped before the nodes are moved, as they would otherwise carry them back
// into view. The shown player is kept.
void CFriendInfoLayer::exit() {
    m_pPanel->stopAllActions();
    m_pList->stopAllActions();
    m_pPanel->setPosition(kPanelAway);
    park(*m_pList);
}

// The receiver learns OK or cancel from the tag, and can ask getLayerType what was being
// confirmed.
void CFriendInfoLayer::menuCallback(int tag) {
    m_ret.tag = tag;
    m_answer(m_ret);
}

// Row 0 is the only row that showRow makes.
void CFriendInfoLayer::cbList(const CListLayerRet& answer) {
    if (answer.row != 0 || !m_pShownFriend)
        return;
    const std::optional<CCardBaseInfo> card = CGameData::Inst()->getCardBaseInfByCid(m_pShownFriend->leaderCid);
    // An unknown leader card ends the tap here, before the bottom panel is hidden.
    if (!card)
        return;
    m_pShowCard->show(*card, true);
    SceneHost::current().showBottomPanel(false);
}

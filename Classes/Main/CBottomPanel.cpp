/*
 * Draws the bottom bar and reports which tab was pressed. The constructor builds the frame, the
 * buttons and a transparent dimming layer; a press runs through menuCallback(), which passes the
 * tab to the owner unless the bar is disabled. The badges and the message line are made later, on
 * request, from what CGameData holds at that moment. Leaving the scene drops all nodes, and the
 * other methods rely on the emptied members to notice it.
 */
#include "Main/CBottomPanel.h"
#include "Main/TextLimit.h"

#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Text.h"

#include <array>

using engine::Vec2;

namespace {
constexpr int kFrameZ = 3;
constexpr float kButtonX = 5;
constexpr float kButtonStep = 105;
constexpr float kButtonY = 2;
// Indexed by tab, as are the button pictures, so the order here is the order on the bar. It needs
// an entry for each of the kTabCount tabs.
constexpr std::array kCaptionKeys{"title_zhanchang", "title_wujiang", "title_qiujiang",
                                  "title_shangdian", "title_hudong",  "title_gonglve"};
constexpr std::size_t kCaptionLimit = 99;
constexpr engine::Size kCaptionBox{127, 36};
constexpr float kCaptionFontSize = 36;
constexpr Vec2 kCaptionAt{5, -20};
constexpr float kCaptionScale = 0.9F;
constexpr Vec2 kCaptionAnchor{0.3F, -0.8F};
constexpr int kFriendTab = 4;
constexpr engine::Size kDimSize{640, 145};
constexpr int kDimZ = 100;
constexpr int kDimmedOpacity = 128;

constexpr const char* kBadgePicture = "user_tips.png";
constexpr Vec2 kFriendBadgeAt{91, 85};
/// Over the draw button, two buttons to the left of the interaction button.
constexpr Vec2 kGachaBadgeAt{-119, 85};
constexpr Vec2 kBadgeTextAt{18, 18};
constexpr float kBadgeFontSize = 25;
constexpr engine::Color kBadgeTextColor{38, 81, 0};
constexpr int kMaxBadgeCount = 9;

constexpr float kMenuSeconds = 0.3F;
constexpr Vec2 kMenuAway{0, -457};
constexpr Vec2 kErrorLineAt{10, 124};
constexpr float kErrorFontSize = 24;
} // namespace

std::string badgeText(int count) {
    return count > kMaxBadgeCount ? "N" : std::to_string(count);
}

CBottomPanel::CBottomPanel(Answer<CBottomPanelRet> answer) : m_answer(std::move(answer)) {
    build();
}

void CBottomPanel::build() {
    auto frame = addChild(engine::Sprite::fromFile("user_frame.png"), kFrameZ);
    frame->setAnchorPoint({0, 0});
    frame->setPosition({0, 0});

    std::vector<engine::Ref<engine::MenuItem>> items;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const std::string picture = engine::format("user_buttom%d.png", tab);
        auto item = engine::make<engine::MenuItem>(
            engine::MenuItem::Looks{engine::Sprite::fromFile(picture), engine::Sprite::fromFile(picture)},
            [this, tab] { menuCallback(tab); });
        item->setTag(tab);
        item->setAnchorPoint({0, 0});
        // The buttons stand 105 apart: tab 4 gets x = 5 + 4 * 105 = 425.
        item->setPosition({kButtonX + kButtonStep * static_cast<float>(tab), kButtonY});
        const std::string caption =
            firstCharacters(localized(kCaptionKeys.at(static_cast<std::size_t>(tab))), kCaptionLimit);
        auto label = item->addChild(TextNode::shadowed(caption, kCaptionBox, engine::Align::Right, kCaptionFontSize));
        label->setPosition(kCaptionAt);
        label->setScale(kCaptionScale);
        label->setAnchorPoint(kCaptionAnchor);
        // Kept because both badges hang on this button, the one for draws included.
        if (tab == kFriendTab)
            m_pFriendBtn = item;
        items.push_back(item);
    }
    m_pMenu = frame->addChild(engine::make<engine::Menu>(items, kTouchPriorityBottomBar));
    m_pMenu->setAnchorPoint({0, 0});
    m_pMenu->setPosition({0, 0});

    // Starts with opacity 0 and stays in place; setEnable() finds it by its tag and changes only
    // the opacity.
    addChild(engine::make<engine::ColorLayer>(engine::kBlack, 0, kDimSize), kDimZ, kDimTag);
}

// The members are emptied along with the children. A message line still held here would make
// showUid() write to a node that is no longer on the bar.
void CBottomPanel::onExit() {
    removeAllChildren();
    m_pMenu = nullptr;
    m_pFriendBtn = nullptr;
    m_pFriendTip = nullptr;
    m_pGachaTip = nullptr;
    m_pErrorLine = nullptr;
    Layer::onExit();
}

// The cast holds because the menu is built from the tab items alone, each tagged with its tab.
// Gives null once the bar has left the scene.
engine::MenuItem* CBottomPanel::button(int tab) const {
    return m_pMenu ? static_cast<engine::MenuItem*>(m_pMenu->childByTag(tab)) : nullptr;
}

void CBottomPanel::menuCallback(int tab) {
    // It is this flag that blocks a press; the dimming only shows the state. A blocked press
    // leaves the last result unchanged.
    if (!m_bEnabled)
        return;
    m_ret.tab = tab;
    m_answer(m_ret);
}

void CBottomPanel::setEnable(bool enable) {
    m_bEnabled = enable;
    if (auto* dim = childByTag(kDimTag))
        dim->setOpacity(enable ? 0 : kDimmedOpacity);
}

// Gives null when there is nothing to count or no button to hang on. showTips() stores that null,
// so a badge whose count fell to zero is gone and forgotten.
engine::Ref<engine::Sprite> CBottomPanel::addBadge(int count, Vec2 at) {
    if (count <= 0 || !m_pFriendBtn)
        return nullptr;
    auto badge = m_pFriendBtn->addChild(engine::Sprite::fromFile(kBadgePicture));
    badge->setPosition(at);
    auto label = badge->addChild(TextNode::textWithString(badgeText(count), kBadgeFontSize));
    label->setColor(kBadgeTextColor);
    label->setPosition(kBadgeTextAt);
    return badge;
}

void CBottomPanel::showTips() {
    CGameData& store = *CGameData::Inst();
    if (m_pFriendTip)
        m_pFriendTip->removeFromParent();
    m_pFriendTip = addBadge(static_cast<int>(store.getInvitersInf().size()), kFriendBadgeAt);

    if (m_pGachaTip)
        m_pGachaTip->removeFromParent();
    const std::optional<CUserInfo> player = store.getUsrInfo();
    // The division below drops the rest: 450 points at a price of 200 make 2 draws. Without a
    // player the count is 0 and no badge appears.
    const int price = store.getCommonInfo().gacha_cost_pt;
    // With no price configured there is nothing to count.
    const int draws = player && price > 0 ? player->gacha_pt / price : 0;
    // Placed relative to tab 4: 91 - 2 * 105 = -119 is the same spot on tab 2 as the friend badge
    // has on its own button.
    m_pGachaTip = addBadge(draws, kGachaBadgeAt);
}

void CBottomPanel::switchMenu() {
    if (!m_pMenu)
        return;
    // A slide still running is stopped first, so that two moves never pull at the menu together.
    m_pMenu->stopAllActions();
    m_pMenu->runAction(engine::act::moveTo(kMenuSeconds, kMenuAway));
}

void CBottomPanel::showUid() {
    const std::string message = CGameData::Inst()->getErrMsg().value_or("");
    // The line is made on the first call and reused afterwards. A missing message shows as an
    // empty text.
    if (!m_pErrorLine) {
        m_pErrorLine = addChild(TextNode::textWithString(message, kErrorFontSize));
        m_pErrorLine->setAnchorPoint({0, 0});
        m_pErrorLine->setPosition(kErrorLineAt);
        return;
    }
    m_pErrorLine->setString(message);
}

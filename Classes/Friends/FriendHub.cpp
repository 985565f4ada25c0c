/*
 * Handles taps on the hub and on the friend lists, builds the friends sub-menu and opens the arena
 * and its fight. m_iScreenState decides what a tapped row means, since cbList serves several
 * screens. The ways into a screen call innerExit before they show anything, so that the previous
 * screen is gone first. One badge, m_pBadge, is shared by the hub and the sub-menu and counts the
 * waiting requests.
 */
#include "Friends/FriendMain.h"

#include "PVP/CPVPArenaLayer.h"
#include "PVP/PvpFightlayer.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CShowCardInf.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/Dialog2.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Pictures.h"
#include "engine/Sprite.h"

// The hub's rows, the friends sub-menu with its badge, and the ways into the arena.

using engine::Vec2;

namespace {
constexpr int kRowCaptionZ = 100;
constexpr Vec2 kTitleAt{320, 766};
constexpr Vec2 kListFrom{640, 0};

// Compared with the tapped row's index, so these numbers have to follow the order of the rows in
// the hub's list.
constexpr int kArenaRow = 0;
constexpr int kFriendsRow = 1;
constexpr int kRewardsRow = 2;
constexpr int kChartsRow = 3;

constexpr Vec2 kSubRowMenuAt{-290, -55};
constexpr Vec2 kSubRowCaptionAt{300, 60};
constexpr CaptionStyle kSubRowCaption{{300, 60}, engine::Align::Centre, 42};

constexpr Vec2 kHubBadgeAt{191, 5};
constexpr Vec2 kRequestsBadgeAt{451, 60};
constexpr Vec2 kBadgeCountAt{18, 18};
constexpr float kBadgeFontSize = 25;
constexpr engine::Color kBadgeColor{38, 81, 0};
// The largest count shown as a digit; placeBadge shows a letter above it.
constexpr int kMostCounted = 9;
} // namespace

void FriendMain::cbList(const CListLayerRet& answer) {
    playClick();
    if (m_iScreenState == FriendScreenState_Hub) {
        switch (answer.row) {
        case kArenaRow: {
            const std::optional<CUserInfo> player = CGameData::Inst()->getUsrInfo();
            // A missing player record is treated like a level below kArenaLevel and gets the
            // notice.
            if (player && player->lv >= kArenaLevel)
                enterJJC();
            else
                openNotice(m_pLevelTipDlg, localized("pvptips10"), &FriendMain::exitDlg);
            break;
        }
        case kFriendsRow:
            enterFriend();
            break;
        case kRewardsRow:
            enterReward();
            break;
        case kChartsRow:
            enterCharts();
            break;
        default:
            break;
        }
        return;
    }
    // Taps in any other state end here, after the click sound.
    if (m_iScreenState != FriendScreenState_FriendList && m_iScreenState != FriendScreenState_RequestList)
        return;
    CGameData& store = *CGameData::Inst();
    // Read from the store again at each tap, so the row number is an index into the list as it is
    // now. That list may be shorter than the rows on screen, which the range check below covers.
    const std::vector<CFriendInf> players =
        m_iScreenState == FriendScreenState_FriendList ? store.getFriendList() : store.getInvitersInf();
    if (answer.row < 0 || static_cast<std::size_t>(answer.row) >= players.size())
        return;
    m_pShowCard->show(players[static_cast<std::size_t>(answer.row)].leaderCard, false);
    SceneHost::current().showBottomPanel(false);
}

// Whatever the answer is, the notice is taken down.
void FriendMain::exitDlg(const Dialog2Ret& /*answer*/) {
    playClick();
    engine::removeHeld(m_pLevelTipDlg);
}

// Goes back to the friends sub-menu, while btnCallback1 goes back to the hub. enterFriend calls
// innerExit as well, so innerExit has to bear being run twice in a row.
void FriendMain::btnCallback() {
    playClick();
    innerExit();
    enterFriend();
}

void FriendMain::btnCallback1() {
    playClick();
    innerExit();
    enter();
}

void FriendMain::enterFriend() {
    innerExit();
    // Without this, each return to the sub-menu would add the three rows once more.
    m_pSubList->clearAll();
    slideTitle(localized("title_haoyou"), kTitleAt);
    slideBack(*m_pBackB);
    m_pSubList->push_back(BtnAdd("hra_button.png", kFriendListRow, 1, localized("FriendTip2")));
    m_pSubList->push_back(BtnAdd("hra_button.png", kSearchRow, 1, localized("FriendTip3")));
    m_pSubList->push_back(BtnAdd("hra_button.png", kRequestsRow, 1, localized("FriendTip4")));
    m_pSubList->setPosition(kListFrom);
    slideIn(*m_pSubList, {0, 0});
}

// Wraps a single menu item in a layer of its own, so that it can be a list row. The kind is both
// the item's tag and the value handed to callbackhaoyou.
engine::Ref<engine::Node> FriendMain::BtnAdd(const std::string& picture, int kind, int /*unused*/,
                                             const std::string& text) {
    auto row = engine::make<engine::Layer>();
    auto item = engine::MenuItem::withPictures(picture, "", "", [this, kind] { callbackhaoyou(kind); });
    item->setTag(kind);
    item->setAnchorPoint({0, 0});
    auto caption = item->addChild(
        TextNode::shadowed(text, kSubRowCaption.box, kSubRowCaption.align, kSubRowCaption.fontSize), kRowCaptionZ);
    caption->setPosition(kSubRowCaptionAt);
    auto menu = row->addChild(engine::make<engine::Menu>(std::vector{item}));
    menu->setPosition(kSubRowMenuAt);
    // Only the requests row carries the badge, and placing it here takes it off the hub's row.
    if (kind == kRequestsRow)
        placeBadge(*item, kRequestsBadgeAt);
    return row;
}

void FriendMain::callbackhaoyou(int kind) {
    // Newbies cannot open any of the three screens; the tap is dropped before the click sound.
    if (CGameData::Inst()->isNewbie())
        return;
    playClick();
    innerExit();
    if (kind == kFriendListRow)
        enterFriendList();
    else if (kind == kSearchRow)
        searchID();
    else
        enterFriendInfo();
}

// Removes the old badge before counting, so the number is rebuilt on each call and at most one
// badge exists. With no requests none is added.
void FriendMain::placeBadge(engine::Node& holder, Vec2 at) {
    if (m_pBadge)
        m_pBadge->removeFromParent();
    // Reset before the early return below, so that a later call does not find a badge that was
    // already removed.
    m_pBadge = nullptr;
    const std::size_t count = CGameData::Inst()->getInvitersInf().size();
    if (count == 0)
        return;
    m_pBadge = holder.addChild(engine::Sprite::fromFile("user_tips.png"));
    m_pBadge->setPosition(at);
    // 9 requests show "9", and 10 or more show "N".
    auto number = m_pBadge->addChild(TextNode::textWithString(
        count <= static_cast<std::size_t>(kMostCounted) ? std::to_string(count) : std::string("N"), kBadgeFontSize));
    number->setColor(kBadgeColor);
    number->setPosition(kBadgeCountAt);
}

// Brings the badge back to the hub after the sub-menu has taken it, with a fresh count.
void FriendMain::showTips() {
    placeBadge(*m_pFriendsRow, kHubBadgeAt);
}

void FriendMain::enterJJC() {
    innerExit();
    m_pPvpArena->enter();
}

void FriendMain::enterPvplayer() {
    innerExit();
    // The fighting flag stays set when this returns; nothing here clears it.
    CGameData::Inst()->setIsFighting(true);
    SceneHost& host = SceneHost::current();
    host.showBottomPanel(false);
    host.showUsrInfPanel(false);
    host.updateUsrInf();
    // The sheet is added before startNewFight, so its pictures are already registered when the
    // fight begins.
    engine::pictures().addSheet("fightAni.plist");
    m_pPvpFight->setPosition({0, 0});
    m_pPvpFight->startNewFight();
}

// Gives the click sound only and leaves the screen as it is.
void FriendMain::cbPvpArenalayer() {
    playClick();
}

/*
 * Shows the friend list and the pending requests, and turns a row's button into a confirmed
 * request. The enter methods empty a list and start its request; the reply leads to the matching
 * show method, which builds rows from the players in CGameData. A button's tag encodes its row,
 * and deleteFriend and acceptInvite keep that tag and open the confirm panel. On OK, the player is
 * looked up again by the kept tag, so the store must still have the order the rows were built
 * from.
 */
#include "Friends/FriendMain.h"

#include "Friends/CFriendInfoLayer.h"
#include "Friends/CSeachFriend.h"
#include "Friends/NoFriendLayer.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CScrollBar.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

// The friend list, the pending requests and their confirmations.

using engine::Vec2;

namespace {
constexpr Vec2 kTitleAt{320, 766};
constexpr Vec2 kPlateAt{570, 766};
constexpr Vec2 kPlateAway{1000, 766};
constexpr Vec2 kListFrom{640, 0};
constexpr Vec2 kEmptyFrom{1000, 400};
constexpr Vec2 kNoFriendsAt{323, 405};
constexpr Vec2 kEmptyListAt{320, 400};
/// Where the confirm panel's slides leave the title and the back buttons.
constexpr Vec2 kOutOfTheWay{-1000, 1000};
constexpr Vec2 kDeleteMenuAt{180, -40};
constexpr Vec2 kAnswerMenuAt{120, -40};
constexpr Vec2 kRefuseAt{80, 0};
constexpr Vec2 kRowCaptionAt{35, 38};
constexpr CaptionStyle kRowCaption{{}, engine::Align::Left, 25};
constexpr int kHintChoices = 2;
/// Row buttons are tagged row x 10 + this.
constexpr int kTagsPerRow = 10;
// Button numbers must stay from 0 to 9: a 10 on row 0 would make tag 10, which at() reads as row
// 1.
constexpr int kFirstButton = 1;
constexpr int kSecondButton = 2;

// Integer division drops the button number: tag 21 gives row 2, which needs three or more players.
// Past the end the result is empty. The player is returned by value, so it stays valid when the
// vector passed in is a temporary.
std::optional<CFriendInf> at(const std::vector<CFriendInf>& players, int tag) {
    const int row = tag / kTagsPerRow;
    if (row < 0 || static_cast<std::size_t>(row) >= players.size())
        return std::nullopt;
    return players[static_cast<std::size_t>(row)];
}
} // namespace

void FriendMain::enterFriendList() {
    m_pTitle->setTitleString(localized("wodehaoyou"));
    innerExit();
    m_iScreenState = FriendScreenState_FriendList;
    // showFriendList appends its rows and innerExit only parks the list, so rows from an earlier
    // visit would otherwise stay in front of the new ones.
    m_pFriendList->clearAll();
    startRequest(FriendRequestKind_FriendList);
}

void FriendMain::showEmpty(const std::string& text, Vec2 to) {
    m_pNoFriend->setInfoLabel(text);
    m_pNoFriend->setPosition(kEmptyFrom);
    slideIn(*m_pNoFriend, to);
}

void FriendMain::showFriendList() {
    slideTitle(m_pTitle->titleLabel() ? m_pTitle->titleLabel()->string() : localized("wodehaoyou"), kTitleAt);
    slideBack(*m_pBackA);
    slideIn(*m_pCountPlate, kPlateAt);
    // The cast cuts off the fraction: a random 0.3 gives 0.6 and so hint 1, while 0.5 gives 1.0
    // and so hint 2.
    const int hint = static_cast<int>(kHintChoices * engine::randomUnit()) + 1;
    SceneHost::current().showBottomPromptInfo(localized(engine::format("naviText_friendList_%d", hint)));

    CGameData& store = *CGameData::Inst();
    const std::vector<CFriendInf> friends = store.getFriendList();
    m_pCountLabel->setString(engine::format("%zu/%d", friends.size(), store.getMaxFriendNum()));
    if (friends.empty()) {
        // The friends' notice stands a little apart from the requests' one, whether the reply's list is empty or
        // missing.
        showEmpty(localized("FriendTip6"), kNoFriendsAt);
    } else {
        for (std::size_t i = 0; i < friends.size(); ++i) {
            auto row = engine::make<CMenuBtn>(friends[i]);
            addRowButtons(*row, static_cast<int>(i), false);
            m_pFriendList->push_back(row);
        }
        m_pFriendList->setPosition(kListFrom);
        slideIn(*m_pFriendList, {0, 0});
        m_pBarF->setVisible(true);
    }
    m_iReqKind = FriendRequestKind_None;
    m_pFriendInfo->exit();
}

// Tags are row x 10 + button: on row 3 accept gets 31 and refuse 32, and a lone delete button gets
// 31. Both answer buttons go to acceptInvite, which tells them apart by the last digit.
void FriendMain::addRowButtons(engine::Node& row, int index, bool request) {
    const int first = index * kTagsPerRow + kFirstButton;
    std::vector<engine::Ref<engine::MenuItem>> items;
    const auto button = [this, &items](const char* picture, const char* key, int tag, bool answer) {
        auto item = captionItem(picture, localized(key), kRowCaptionAt, kRowCaption,
                                [this, tag, answer] { answer ? acceptInvite(tag) : deleteFriend(tag); });
        item->setTag(tag);
        item->setAnchorPoint({0, 0});
        items.push_back(item);
        return item;
    };
    if (request) {
        button("fr_button_yes.png", "acceptTip", first, true);
        button("fr_button_no.png", "refuseTip", index * kTagsPerRow + kSecondButton, true)->setPosition(kRefuseAt);
    } else {
        button("fr_button_yes.png", "deleteTip", first, false);
    }
    auto menu = row.addChild(engine::make<engine::Menu>(items));
    menu->setPosition(request ? kAnswerMenuAt : kDeleteMenuAt);
}

// Loads the pending requests. It is also the way back after an accept or refuse, successful or
// not: the list is fetched anew rather than edited in place.
void FriendMain::enterFriendInfo() {
    m_pBarF->setVisible(false);
    m_pTitle->setTitleString(localized("haoyouqingqiu"));
    innerExit();
    m_iScreenState = FriendScreenState_RequestList;
    m_pRequestList->clearAll();
    startRequest(FriendRequestKind_RequestList);
}

void FriendMain::showFriendInviteList() {
    m_pBarR->setVisible(true);
    slideTitle(localized("haoyouqingqiu"), kTitleAt);
    slideBack(*m_pBackA);
    SceneHost::current().showBottomPromptInfo(localized("naviText_friendInfo"));
    const std::vector<CFriendInf> requests = CGameData::Inst()->getInvitersInf();
    SceneHost::current().showTips();
    if (requests.empty()) {
        showEmpty(localized("FriendTip5"), kEmptyListAt);
    } else {
        for (std::size_t i = 0; i < requests.size(); ++i) {
            auto row = engine::make<CMenuBtn>(requests[i]);
            addRowButtons(*row, static_cast<int>(i), true);
            m_pRequestList->push_back(row);
        }
        m_pRequestList->setPosition(kListFrom);
        slideIn(*m_pRequestList, {0, 0});
    }
    m_iReqKind = FriendRequestKind_None;
    m_pFriendInfo->exit();
}

// A slide still under way would go on moving its node after hideLists has put it away, so the row
// handlers call both.
void FriendMain::stopMoving() {
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{m_pCountPlate.get(), m_pFriendList.get(), m_pRequestList.get(),
                                              m_pTitle.get(), m_pBackA.get(), m_pBackB.get()})
        node->stopAllActions();
}

void FriendMain::hideLists() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_pTitle.get(), m_pBackA.get(), m_pBackB.get()})
        node->setPosition(kOutOfTheWay);
    park(*m_pFriendList);
    park(*m_pRequestList);
}

// Only asks for confirmation; the request goes out from reqDeleteFriend after OK. The player is
// looked up before anything is hidden, so a tag without a row leaves the list on screen.
void FriendMain::deleteFriend(int tag) {
    playClick();
    const std::optional<CFriendInf> player = at(CGameData::Inst()->getFriendList(), tag);
    if (!player)
        return;
    m_pBarF->setVisible(false);
    m_pBarR->setVisible(false);
    m_pCountPlate->setPosition(kPlateAway);
    m_iDelTag = tag;
    stopMoving();
    m_pFriendInfo->enterWithType(FriendInfoLayerType_Delete, player);
    m_iReqKind = FriendRequestKind_None;
    hideLists();
    m_pHubBar->setVisible(false);
}

void FriendMain::acceptInvite(int tag) {
    playClick();
    const std::optional<CFriendInf> player = at(CGameData::Inst()->getInvitersInf(), tag);
    if (!player)
        return;
    m_pBarF->setVisible(false);
    m_pBarR->setVisible(false);
    m_iAnswerTag = tag;
    hideLists();
    stopMoving();
    // Tag 31 leaves remainder 1 and asks to accept row 3; tag 32 leaves 2 and asks to refuse it.
    m_pFriendInfo->enterWithType(
        tag % kTagsPerRow == kFirstButton ? FriendInfoLayerType_Accept : FriendInfoLayerType_Refuse, player);
}

void FriendMain::reqDeleteFriend() {
    const std::optional<CFriendInf> player = at(CGameData::Inst()->getFriendList(), m_iDelTag);
    if (!player)
        return;
    // From here on the request names an id, not a row, so it no longer depends on the list's
    // order. It must be set before startRequest, since send() reads it.
    m_pendingId = player->fid;
    startRequest(FriendRequestKind_Delete);
}

void FriendMain::reqAcceptInvite() {
    const std::optional<CFriendInf> player = at(CGameData::Inst()->getInvitersInf(), m_iAnswerTag);
    if (!player)
        return;
    m_pendingId = player->fid;
    startRequest(FriendRequestKind_Accept);
}

void FriendMain::reqRefuseFriend() {
    const std::optional<CFriendInf> player = at(CGameData::Inst()->getInvitersInf(), m_iAnswerTag);
    if (!player)
        return;
    m_pendingId = player->fid;
    startRequest(FriendRequestKind_Refuse);
}

void FriendMain::cbFriendInfoLayer(const CFriendInfoLayerRet& answer) {
    playClick();
    // Read before the handlers run, because innerExit closes the panel that holds it.
    const int type = m_pFriendInfo->getLayerType();
    if (answer.tag == CFriendInfoLayerRet::kOk) {
        switch (type) {
        case FriendInfoLayerType_Delete:
            reqDeleteFriend();
            break;
        case FriendInfoLayerType_Accept:
            reqAcceptInvite();
            break;
        case FriendInfoLayerType_Refuse:
            reqRefuseFriend();
            break;
        // The invite question that follows a search. The hub is brought back first, and
        // sendInvitation then uses m_searchedId, which innerExit does not touch.
        default: {
            innerExit();
            enter();
            sendInvitation();
            break;
        }
        }
        return;
    }
    // Not confirmed: the lists were parked for the panel, so the one in question is entered again,
    // which sends a new request for it.
    switch (type) {
    case FriendInfoLayerType_Delete:
        enterFriendList();
        break;
    case FriendInfoLayerType_Accept:
    case FriendInfoLayerType_Refuse:
        enterFriendInfo();
        break;
    default:
        innerExit();
        m_pSearch->enter();
        slideTitle(m_pTitle->titleLabel() ? m_pTitle->titleLabel()->string() : localized("sousuohaoyou"), kTitleAt);
        slideBack(*m_pBackA);
        m_iScreenState = FriendScreenState_Search;
        break;
    }
}

// The notice and the back button are parked here because enter() itself puts away only the count
// plate and the two lists.
void FriendMain::cbNofriend(const NoFriendLayerRet& /*answer*/) {
    playClick();
    park(*m_pNoFriend);
    park(*m_pBackA);
    enter();
}

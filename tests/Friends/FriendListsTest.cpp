/*
 * Checks the friend list, the request list and the confirmation panel that stands between a row's
 * button and the server. A button's tag carries its row, the panel shows the player of that row,
 * and cbFriendInfoLayer() then sends or drops the action. Replies are scripted before the call
 * that asks for them, and frames() lets them arrive. The tests also pin down what a retry does
 * after a failure, since it differs between an action and a list.
 */
#include "tests/Friends/FriendKit.h"

#include "Friends/CFriendInfoLayer.h"
#include "Friends/NoFriendLayer.h"

#include "Common/CListLayer.h"
#include "Common/CShowCardInf.h"
#include "Common/CommDlg.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include "engine/Menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

// Makes the fids f0, f1 and so on, so that the number in a fid is also the row on which the player
// is expected.
std::vector<std::string> fids(int count) {
    std::vector<std::string> list;
    list.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        list.push_back("f" + std::to_string(i));
    return list;
}

/// The tags of the buttons on a list's row.
std::vector<int> buttonTags(const CListLayer& list, int row) {
    // The list's children are taken as its rows in order, and at() throws if the row does not
    // exist. Only the items of engine::Menu children count, so pictures and labels on the row are
    // passed over.
    std::vector<int> tags;
    for (const auto& child : list.children().at(static_cast<std::size_t>(row))->children())
        if (dynamic_cast<const engine::Menu*>(child.get()))
            for (const auto& item : child->children())
                tags.push_back(item->tag());
    return tags;
}

TEST(FriendLists, EachFriendHasADeleteButtonTaggedByItsRow) {
    FriendTab tab;
    tab.on("Friend.getList", FriendTab::players("friends", fids(12), 30));
    tab.tab->enterFriendList();
    tab.frames(0.1);
    EXPECT_EQ(tab.tab->screenState(), FriendScreenState_FriendList);
    ASSERT_EQ(tab.tab->friendList().rowCount(), 12);
    EXPECT_EQ(tab.tab->countLabel().string(), "12/30");
    // The tag is the row times ten plus the button's number on the row: row 11 and button 1 give
    // 111.
    EXPECT_EQ(buttonTags(tab.tab->friendList(), 11), std::vector<int>{111});

    // A tap on the row shows the friend's leader card.
    tab.tab->cbList({.row = 3});
    EXPECT_TRUE(tab.tab->cardDetail().isVisible());
    EXPECT_FALSE(tab.jumps.bottomShown);
    tab.tab->cardDetail().hide();

    tab.tab->deleteFriend(111);
    EXPECT_EQ(tab.tab->confirmPanel().getLayerType(), FriendInfoLayerType_Delete);
    EXPECT_EQ(tab.tab->confirmPanel().shownFriend()->fid, "f11");
    // The shorter list has to be scripted before OK, because the removal is followed by a new
    // fetch; otherwise the twelve old rows would come back.
    tab.on("Friend.getList", FriendTab::players("friends", fids(11), 30));
    tab.tab->cbFriendInfoLayer({.tag = CFriendInfoLayerRet::kOk});
    tab.frames(0.1);
    EXPECT_THAT(tab.lastPairsOf("Friend.remove"), HasSubstr("fId=f11"));
    // One fetch from opening the list and one after the removal.
    EXPECT_EQ(tab.asked("Friend.getList"), 2) << "the list is fetched again";
    EXPECT_EQ(tab.tab->friendList().rowCount(), 11);
}

TEST(FriendLists, EmptyListsSayWhyAndLeadBackToTheHub) {
    FriendTab tab(10, 0);
    // This reply has no friends member at all; the later one has an empty array. Both must end in
    // the same count, text and panel position.
    tab.on("Friend.getList", R"({"rc":0,"now_num":0,"max_num":20})");
    tab.tab->enterFriendList();
    tab.frames(1);
    EXPECT_EQ(tab.tab->countLabel().string(), "0/20");
    EXPECT_EQ(tab.tab->noFriendPanel().infoLabel().string(), "FriendTip6");
    EXPECT_EQ(tab.tab->noFriendPanel().position(), (engine::Vec2{323, 405}));
    tab.tab->cbNofriend({});
    EXPECT_EQ(tab.tab->screenState(), FriendScreenState_Hub);
    // A list that the reply gives empty reads as no friends at all.
    tab.on("Friend.getList", FriendTab::players("friends", {}, 20));
    tab.tab->enterFriendList();
    tab.frames(1);
    EXPECT_EQ(tab.tab->countLabel().string(), "0/20");
    EXPECT_EQ(tab.tab->noFriendPanel().infoLabel().string(), "FriendTip6");
    EXPECT_EQ(tab.tab->noFriendPanel().position(), (engine::Vec2{323, 405}));

    tab.tab->enterFriendInfo();
    tab.frames(1);
    // The same panel serves both lists, so its text and position have to change with the list that
    // is empty.
    EXPECT_EQ(tab.tab->noFriendPanel().infoLabel().string(), "FriendTip5");
    EXPECT_EQ(tab.tab->noFriendPanel().position(), (engine::Vec2{320, 400}));
}

TEST(FriendLists, RequestsAreAnsweredAfterConfirmingAndAFailedAnswerIsNotSentAgain) {
    FriendTab tab(10, 4);
    tab.tab->enterFriendInfo();
    tab.frames(0.1);
    ASSERT_EQ(tab.tab->requestList().rowCount(), 4);
    // Row 3 gives 31 for accepting and 32 for refusing.
    EXPECT_EQ(buttonTags(tab.tab->requestList(), 3), (std::vector<int>{31, 32}));

    struct Case {
        int tag;
        FriendInfoLayerType type;
        const char* method;
    };
    // The cases use different rows and buttons: 31 is accept on row 3, 12 is refuse on row 1.
    // Dividing the tag by ten gives the row, and so the expected fids r3 and r1.
    for (const Case& c : {Case{31, FriendInfoLayerType_Accept, "Friend.acceptReq"},
                          Case{12, FriendInfoLayerType_Refuse, "Friend.rejectReq"}}) {
        tab.tab->acceptInvite(c.tag);
        EXPECT_EQ(tab.tab->confirmPanel().getLayerType(), c.type);
        tab.busy(c.method);
        // Clears the earlier fetches of the request list, so that the single Friend.getRequest
        // counted below can only come from the retry.
        tab.forgetRequests();
        tab.tab->cbFriendInfoLayer({.tag = CFriendInfoLayerRet::kOk});
        tab.frames(0.1);
        EXPECT_THAT(tab.lastPairsOf(c.method), HasSubstr("fId=r" + std::to_string(c.tag / 10)));
        tab.answer(true);
        EXPECT_EQ(tab.asked(c.method), 1) << "retry reloads the requests instead";
        EXPECT_EQ(tab.asked("Friend.getRequest"), 1);
        // The reload still serves all four requests, so the next case finds its row as before.
        EXPECT_EQ(tab.tab->screenState(), FriendScreenState_RequestList);
    }

    // Cancel on the confirmation fetches the requests again too.
    tab.tab->acceptInvite(21);
    tab.forgetRequests();
    tab.tab->cbFriendInfoLayer({.tag = CFriendInfoLayerRet::kCancel});
    // Counted without running frames, so the fetch is sent within the callback itself.
    EXPECT_EQ(tab.asked("Friend.getRequest"), 1);
    EXPECT_EQ(tab.asked("Friend.acceptReq"), 0);
}

TEST(FriendLists, AFailedDeleteKeepsTheConfirmationUpAndAFailedListCanBeLeft) {
    FriendTab tab;
    tab.on("Friend.getList", FriendTab::players("friends", fids(2)));
    tab.tab->enterFriendList();
    tab.frames(0.1);
    tab.tab->deleteFriend(1);
    tab.busy("Friend.remove");
    tab.tab->cbFriendInfoLayer({.tag = CFriendInfoLayerRet::kOk});
    tab.frames(0.1);
    // Retry closes the network dialog without sending the removal a second time; the player has to
    // press OK on the panel again.
    tab.answer(true);
    EXPECT_EQ(tab.asked("Friend.remove"), 1);
    EXPECT_EQ(tab.tab->confirmPanel().panel().position(), (engine::Vec2{28, 280})) << "up for another OK";
    EXPECT_EQ(tab.tab->confirmPanel().getLayerType(), FriendInfoLayerType_Delete);

    tab.busy("Friend.getList");
    tab.tab->enterFriendList();
    tab.frames(0.1);
    tab.answer(true);
    // The first fetch succeeded, the second failed and the retry sent the third. The failed
    // removal in between added none.
    EXPECT_EQ(tab.asked("Friend.getList"), 3) << "retry sends the list again";
    // The server is still scripted as busy, so the retry failed too and put up another dialog to
    // answer.
    tab.answer(false);
    EXPECT_EQ(tab.tab->screenState(), FriendScreenState_Hub);
    EXPECT_TRUE(tab.jumps.bottomShown);
    // The failure must not stay in the store's request status once the list has been left.
    EXPECT_EQ(CGameData::Inst()->getReqStat(), kReqStatOk);
}

} // namespace

/*
 * Follows a player search from the text field to the invitation. searchID() opens the panel,
 * menuCallback() filters the text and sends it, and a player found is shown on the confirmation
 * panel, whose OK sends the invitation. The tests also cover each way this can stop: a refused
 * character, a name that the filter refuses, an empty result, a failed request and leaving the tab
 * midway.
 */
#include "tests/Friends/FriendKit.h"

#include "Friends/CFriendInfoLayer.h"
#include "Friends/CSeachFriend.h"

#include "Common/CommDlg.h"
#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include "engine/TextField.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

// Besides the id 77, which the tests look for in the invitation, this reply gives the name that
// the confirmation must show.
constexpr const char* kFound = R"({"rc":0,"friend_info":{"name":"Pike","fid":"77","lv":9,"country":2,
                                   "leader_card":{"cid":"1_card","lv":3}}})";

TEST(FriendSearch, TheFieldTakesWhatBeginsWithAnAsciiLetterOrDigit) {
    struct Case {
        std::string inserted;
        bool taken;
    };
    // Only the first byte decides: "7#x" is taken whole although "#" alone is refused. A character
    // outside ASCII starts with a byte above 127 and is refused, and so is empty text.
    for (const Case& c : {Case{"a", true}, Case{"Z", true}, Case{"7", true}, Case{"7#x", true}, Case{"#", false},
                          Case{" ", false}, Case{"\n", false}, Case{"\xE5\x88\x98", false}, Case{"", false}})
        EXPECT_EQ(CSeachFriend::acceptsInsertion(c.inserted), c.taken) << c.inserted;
}

TEST(FriendSearch, TheSearchAndTheInvitationSendTheIdWithoutSpaces) {
    FriendTab tab;
    tab.tab->searchID();
    CSeachFriend& panel = tab.tab->searchPanel();
    EXPECT_TRUE(panel.field().isAttached());
    EXPECT_EQ(panel.hintLabel().string(), "searchFriendTip1u1");
    // Traced: "7 7" is taken, "#" is refused, the deletion removes the last 7, and the lone space
    // is refused, which leaves "7 " with its space.
    panel.field().insertText("7 7");
    panel.field().insertText("#");
    panel.field().deleteBackward();
    panel.field().insertText(" ");
    EXPECT_EQ(panel.text(), "7 ");

    panel.field().setString("7 7");
    tab.on("Friend.search", kFound);
    panel.menuCallback();
    tab.frames(0.1);
    // The space inside "7 7" is dropped when the id is sent, not when it is typed.
    EXPECT_THAT(tab.lastPairsOf("Friend.search"), HasSubstr("fId=77"));
    EXPECT_FALSE(panel.field().isAttached()) << "the panel has closed";
    EXPECT_EQ(tab.tab->confirmPanel().getLayerType(), FriendInfoLayerType_Invite);
    EXPECT_EQ(tab.tab->confirmPanel().shownFriend()->name, "Pike");

    tab.tab->cbFriendInfoLayer({.tag = CFriendInfoLayerRet::kOk});
    tab.frames(0.1);
    // The ampersand after the id shows that it ends there, so a longer id starting with 77 would
    // not pass.
    EXPECT_THAT(tab.lastPairsOf("Friend.invite"), HasSubstr("fId=77&")) << "the player shown is the one invited";
    EXPECT_EQ(tab.tab->screenState(), FriendScreenState_Hub);
    EXPECT_FALSE(tab.tab->networkDialog()) << "a sent invitation says nothing more";
}

TEST(FriendSearch, LeavingTheTabDropsTheSearchUnderWay) {
    FriendTab tab;
    tab.tab->searchID();
    tab.on("Friend.search", R"({"rc":410,"msg":"No player has that id."})");
    tab.tab->searchPanel().menuCallback();
    // No frame runs between sending and leaving, so the search is still under way here. The frames
    // that follow give a late answer the time to show itself.
    tab.tab->exit();
    tab.frames(0.5);
    EXPECT_FALSE(tab.tab->networkDialog()) << "its answers would open this tab's views over the next one";
    EXPECT_FALSE(tab.tab->poller().isBusy());
}

TEST(FriendSearch, ARefusedIdOrARefusedSearchOpensThePanelAgainEmpty) {
    FriendTab tab;
    tab.tab->searchID();
    // The reserved names of the filter come from the bag; without one, an empty id is refused by the server.
    tab.on("Friend.search", R"({"rc":410,"msg":"No player has that id."})");
    tab.tab->searchPanel().menuCallback();
    tab.frames(0.1);
    EXPECT_THAT(tab.lastPairsOf("Friend.search"), HasSubstr("fId="));
    ASSERT_TRUE(tab.tab->networkDialog());
    // After a refusal by the server, cancel leads to the hub. Further down, retry after a busy
    // reply opens an empty panel instead of sending the old id again.
    tab.answer(false);
    EXPECT_EQ(tab.tab->screenState(), FriendScreenState_Hub) << "acknowledged, back to the hub";

    tab.tab->searchID();
    tab.tab->searchPanel().field().insertText("12");
    tab.busy("Friend.search");
    tab.tab->searchPanel().menuCallback();
    tab.frames(0.1);
    tab.answer(true);
    EXPECT_EQ(tab.tab->screenState(), FriendScreenState_Search);
    EXPECT_EQ(tab.tab->searchPanel().text(), "");
    EXPECT_TRUE(tab.tab->searchPanel().field().isAttached());
}

TEST(FriendSearch, AnIdThatTheFilterRefusesOrThatFindsNobodyLeavesThePanelOpen) {
    FriendTab tab;
    tab.tab->searchID();
    // Without a language bag the reserved names are their keys.
    tab.tab->searchPanel().field().insertText("GM1");
    tab.tab->searchPanel().menuCallback();
    tab.frames(0.1);
    // The filter works before anything is sent, so the refused name costs no request and the field
    // keeps the input.
    EXPECT_EQ(tab.asked("Friend.search"), 0);
    EXPECT_EQ(tab.tab->screenState(), FriendScreenState_Search);
    EXPECT_TRUE(tab.tab->searchPanel().field().isAttached());

    tab.tab->searchPanel().field().insertText("12");
    // The reply reports success but has no friend_info, which stands for nobody found. No
    // confirmation opens and the field is emptied for another try.
    tab.on("Friend.search", R"({"rc":0})");
    tab.tab->searchPanel().menuCallback();
    tab.frames(0.1);
    EXPECT_EQ(tab.asked("Friend.search"), 1);
    EXPECT_EQ(tab.tab->screenState(), FriendScreenState_Search);
    EXPECT_EQ(tab.tab->searchPanel().text(), "");
}

TEST(FriendSearch, ARefusedInvitationIsShownAndNotSentAgain) {
    FriendTab tab;
    tab.tab->searchID();
    tab.tab->searchPanel().field().insertText("77");
    tab.on("Friend.search", kFound);
    tab.tab->searchPanel().menuCallback();
    tab.frames(0.1);
    tab.on("Friend.invite", R"({"rc":440,"msg":"full"})");
    tab.tab->cbFriendInfoLayer({.tag = CFriendInfoLayerRet::kOk});
    tab.frames(0.1);
    ASSERT_TRUE(tab.tab->networkDialog());
    // Nothing is kept for sending again, although the dialog still stands; this is why one
    // Friend.invite is counted after the answer.
    EXPECT_EQ(tab.tab->requestKind(), FriendRequestKind_None);
    EXPECT_FALSE(tab.jumps.getBottomPanelIsEnableOrNot()) << "the tab bar waits for the answer";
    tab.answer(false);
    EXPECT_FALSE(tab.tab->networkDialog());
    EXPECT_EQ(tab.asked("Friend.invite"), 1);
    // The tab bar is locked only as long as the dialog stands; answering it has to unlock the bar
    // again.
    EXPECT_TRUE(tab.jumps.getBottomPanelIsEnableOrNot());

    // Cancel on the confirmation returns to an empty search panel.
    tab.tab->searchID();
    tab.tab->searchPanel().field().insertText("77");
    // Friend.search still answers with the player found, so this search reaches the confirmation
    // that is then cancelled.
    tab.tab->searchPanel().menuCallback();
    tab.frames(0.1);
    tab.tab->cbFriendInfoLayer({.tag = CFriendInfoLayerRet::kCancel});
    EXPECT_EQ(tab.tab->screenState(), FriendScreenState_Search);
    EXPECT_EQ(tab.tab->searchPanel().text(), "");
}

} // namespace

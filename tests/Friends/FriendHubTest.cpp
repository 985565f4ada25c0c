/*
 * Drives the interaction tab from its hub into the arena lobby, the friends sub-menu and a fight
 * replay. Each test builds a FriendTab, which logs in and enters the tab, then calls the tab's own
 * callbacks instead of tapping, and checks what is shown and which server methods were asked. A
 * hub list standing at kParkedPos is the sign that another view has taken its place.
 */
#include "tests/Friends/FriendKit.h"

#include "PVP/CPVPArenaLayer.h"
#include "PVP/PvpFightlayer.h"

#include "Common/CListLayer.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include "engine/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Gives an empty string both when there is no badge and when the badge bears no text, so the case
// without requests checks for the missing badge separately.
std::string badgeText(const FriendMain& tab) {
    engine::Sprite* badge = tab.badge();
    if (!badge)
        return {};
    const std::vector<std::string> texts = labelTexts(*badge);
    return texts.empty() ? std::string() : texts.front();
}

TEST(FriendHub, TheArenaOpensFromLevelTenAndOneNoticeTellsTheOthers) {
    {
        FriendTab young(9);
        EXPECT_EQ(young.title(), "title_hudong");
        EXPECT_EQ(young.tab->screenState(), FriendScreenState_Hub);
        young.tab->cbList({.row = 0});
        // The row is chosen again while the first dialog still stands; the count of Dialog2
        // children below shows that no second one is added.
        young.tab->cbList({.row = 0});
        ASSERT_TRUE(young.tab->levelDialog());
        int notices = 0;
        for (const auto& child : young.tab->children())
            notices += dynamic_cast<const Dialog2*>(child.get()) != nullptr;
        EXPECT_EQ(notices, 1);
        EXPECT_EQ(young.asked("Arena.getNormalEnemy"), 0);
        young.tab->exitDlg({});
        EXPECT_FALSE(young.tab->levelDialog());
    }

    FriendTab grown(10);
    grown.on("Arena.getNormalEnemy", PvpKit::opponents({"Ox", "Fang", "Owl"}));
    grown.tab->cbList({.row = 0});
    grown.frames(0.1);
    EXPECT_EQ(grown.asked("Arena.getNormalEnemy"), 1);
    EXPECT_EQ(grown.tab->arenaLobby().viewState(), enPvpLobbyView_Opponents);
    EXPECT_EQ(grown.tab->hubList().position(), kParkedPos);
}

TEST(FriendHub, TheBadgeCountsThePendingRequestsWhereverTheyAreOffered) {
    struct Case {
        int requests;
        std::string shown;
    };
    // Nine is the last count shown as a digit; with ten requests the badge reads N.
    for (const Case& c : {Case{0, ""}, Case{3, "3"}, Case{9, "9"}, Case{10, "N"}}) {
        FriendTab tab(10, c.requests);
        EXPECT_EQ(badgeText(*tab.tab), c.shown) << c.requests;
        if (c.requests == 0) {
            EXPECT_FALSE(tab.tab->badge());
            continue;
        }
        // Kept to compare parents: the badge leaves this node when the sub-menu opens and must be
        // back on it after btnCallback1().
        engine::Node* hubRow = tab.tab->badge()->parent();
        tab.tab->enterFriend();
        ASSERT_TRUE(tab.tab->badge());
        EXPECT_NE(tab.tab->badge()->parent(), hubRow) << "moved onto the requests button";
        EXPECT_EQ(tab.tab->subMenu().rowCount(), 3);
        tab.tab->btnCallback1();
        EXPECT_EQ(tab.tab->badge()->parent(), hubRow);
    }
}

TEST(FriendHub, DuringTheTutorialTheFriendsButtonsDoNothing) {
    FriendTab tab;
    tab.on("Friend.getList", FriendTab::players("friends", {"f1"}));
    // The store learns of the tutorial through a second login, after the tab was entered. The
    // friend list is scripted as well, so a count of zero below means that the tab did not ask,
    // not that a reply was lacking.
    tab.on("Scene.init", R"({"rc":0,"user_info":{"uid":"u1","lv":10,"newbie":1,"newbie_step":2}})");
    CGameData::Inst()->loginRequest();
    tab.forgetRequests();
    tab.tab->enterFriend();
    tab.tab->callbackhaoyou(FriendMain::kFriendListRow);
    EXPECT_EQ(tab.asked("Friend.getList"), 0);
    EXPECT_EQ(tab.tab->subMenu().rowCount(), 3) << "the sub-menu stays";
}

TEST(FriendHub, TheReplayStartsWithThePanelsAwayAndTheFightingFlagSet) {
    FriendTab tab;
    tab.tab->enterPvplayer();
    EXPECT_TRUE(CGameData::Inst()->isFighting());
    EXPECT_FALSE(tab.jumps.bottomShown);
    EXPECT_FALSE(tab.jumps.userShown);
    EXPECT_TRUE(tab.tab->fightReplay().isReplaying());
    EXPECT_EQ(tab.tab->hubList().position(), kParkedPos);
}

} // namespace

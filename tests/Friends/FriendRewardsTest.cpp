/*
 * Checks the reward list, the claim with its dialogs, the maintenance notice and the ranking
 * charts of the interaction tab. A test scripts the arena's reply, enters the view and reads the
 * rows or dialogs that result. A claim puts up a dialog, and acknowledging that dialog fetches the
 * list again. Since such dialogs call back into the tab, leaving the tab has to remove them, those
 * of the arena lobby included.
 */
#include "tests/Friends/FriendKit.h"

#include "PVP/CPVPArenaLayer.h"

#include "Common/CListLayer.h"
#include "Common/Dialog2.h"
#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::Contains;

namespace {

// The two flags pick the mark on the row: enable 1 with isGet 0 can be claimed, while isGet 1
// means already claimed.
std::string reward(int id, int enable, int isGet) {
    return R"({"id":)" + std::to_string(id) + R"(,"enable":)" + std::to_string(enable) + R"(,"isGet":)" +
           std::to_string(isGet) + R"(,"card":"1_card","prizeDesc":"gold","desc":"r"})";
}

/// What stands on a reward row besides the row itself: "claim" for the button, else the picture.
std::vector<std::string> marks(const CListLayer& list, int row) {
    std::vector<std::string> found;
    for (const auto& child : list.children().at(static_cast<std::size_t>(row))->children()) {
        // A menu on the row is the claim button. The row's other sprites, such as its card, are
        // left out by keeping only pictures whose name starts with "button_".
        if (dynamic_cast<const engine::Menu*>(child.get()))
            found.emplace_back("claim");
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (sprite && sprite->picture().name.rfind("button_", 0) == 0)
            found.push_back(sprite->picture().name);
    }
    return found;
}

TEST(FriendRewards, EachRewardShowsWhetherItCanBeClaimed) {
    FriendTab tab;
    tab.on("Arena.rankBonusInfo", R"({"rc":0,"bonusList":[)" + reward(1, 1, 0) + "," + reward(2, 1, 1) + "," +
                                      reward(3, 0, 0) + "," + reward(4, 0, 1) + "]}");
    tab.tab->enterReward();
    ASSERT_EQ(tab.tab->rewardList().rowCount(), 4);
    EXPECT_EQ(marks(tab.tab->rewardList(), 0), std::vector<std::string>{"claim"});
    EXPECT_EQ(marks(tab.tab->rewardList(), 1), std::vector<std::string>{"button_rewarded.png"});
    EXPECT_EQ(marks(tab.tab->rewardList(), 2), std::vector<std::string>{"button_unreward.png"});
    // A reward that is claimed but not enabled matches none of the three marks, so its row carries
    // neither button nor picture.
    EXPECT_TRUE(marks(tab.tab->rewardList(), 3).empty());
}

TEST(FriendRewards, AClaimIsReportedByItsOwnReplyAlone) {
    FriendTab tab;
    tab.on("Arena.rankBonusInfo", R"({"rc":0,"bonusList":[)" + reward(5, 1, 0) + "]}");
    tab.tab->enterReward();
    // The reward list is read without running frames, and so is the claim below: their replies are
    // in when the calls return.
    tab.on("Arena.getRankBonus", R"({"rc":0,"succ":1})");
    tab.tab->cbhudongRewardList(0);
    EXPECT_THAT(FriendTab::textsOf(tab.tab->claimDialog()), Contains("pvptips8"));
    // A successful claim also reloads the cards and updates the user panel once, so the prize
    // shows without a new login.
    EXPECT_EQ(tab.asked("Card.getAll"), 1);
    EXPECT_EQ(tab.jumps.userPanelUpdates, 1);
    // Drops the fetch made by entering the list, so that the one counted below comes from closing
    // the dialog.
    tab.forgetRequests();
    tab.tab->cbdig({});
    EXPECT_FALSE(tab.tab->claimDialog());
    EXPECT_EQ(tab.asked("Arena.rankBonusInfo"), 1) << "the list is built anew";

    // Claimed before: the earlier success is still held, and must not be reported again.
    tab.on("Arena.getRankBonus", R"({"rc":430,"msg":"claimed"})");
    tab.tab->cbhudongRewardList(0);
    // The reply carries no succ field, while the store still holds succ 1 from the claim before.
    // The dialog has to follow the new return code.
    EXPECT_THAT(FriendTab::textsOf(tab.tab->claimDialog()), Contains("pvptips12"));
}

TEST(FriendRewards, TheMaintenanceShowsItsNoticeOverAnEmptyListAndLeadsToTheHub) {
    FriendTab tab;
    tab.on("Arena.rankBonusInfo", R"({"rc":702,"msg":"closed"})");
    tab.tab->enterReward();
    // The code 702 is answered with the notice instead of the network dialog, and the list is
    // built without rows.
    EXPECT_EQ(tab.tab->rewardList().rowCount(), 0);
    ASSERT_TRUE(tab.tab->maintenanceDialog());
    EXPECT_THAT(FriendTab::textsOf(tab.tab->maintenanceDialog()), Contains("每周一10-11点进行维护!"));
    tab.tab->exitHDDlg({});
    EXPECT_FALSE(tab.tab->maintenanceDialog());
    EXPECT_EQ(tab.jumps.hubVisits, 1);
}

TEST(FriendRewards, LeavingTheTabTakesItsNoticesWithIt) {
    FriendTab tab;
    tab.on("Arena.rankBonusInfo", R"({"rc":0,"bonusList":[)" + reward(5, 1, 0) + "]}");
    tab.tab->enterReward();
    tab.on("Arena.getRankBonus", R"({"rc":0,"succ":1})");
    tab.tab->cbhudongRewardList(0);
    ASSERT_TRUE(tab.tab->claimDialog());
    // Each part below puts up one kind of dialog and leaves the tab while it stands. The same tab
    // is used again after every exit(), so a dialog left over from one part would also disturb the
    // next.
    tab.tab->exit();
    EXPECT_FALSE(tab.tab->claimDialog()) << "its OK would open the reward list over the next tab";

    tab.on("Arena.rankBonusInfo", R"({"rc":702,"msg":"closed"})");
    tab.tab->enterReward();
    ASSERT_TRUE(tab.tab->maintenanceDialog());
    tab.tab->exit();
    EXPECT_FALSE(tab.tab->maintenanceDialog()) << "its OK would make this tab current again";

    tab.on("Arena.getNormalEnemy", R"({"rc":702,"msg":"closed"})");
    tab.tab->arenaLobby().enter();
    tab.frames(1);
    ASSERT_TRUE(tab.tab->arenaLobby().maintenanceDialog());
    tab.tab->exit();
    EXPECT_FALSE(tab.tab->arenaLobby().maintenanceDialog()) << "the arena lobby's notices go too";

    // A busy reply brings up the network dialog, which is a different object from the maintenance
    // notice above and has to be removed as well.
    tab.busy("Arena.getNormalRank");
    tab.tab->arenaLobby().btnCallback(CPVPArenaLayer::kRankListTag);
    tab.frames(0.1);
    ASSERT_TRUE(tab.tab->arenaLobby().networkDialog());
    tab.tab->exit();
    EXPECT_FALSE(tab.tab->arenaLobby().networkDialog()) << "its cancel would make this tab current again";
}

TEST(FriendRewards, TheChartsStartWithWealthAndKeepTheKindLastChosen) {
    FriendTab tab;
    tab.on("User.getRank", R"({"rc":0,"rankList":[{"nickname":"a","rank":1,"gold":900,"level":40}]})");
    tab.tab->enterCharts();
    EXPECT_EQ(tab.title(), "welthrank");
    EXPECT_THAT(tab.lastPairsOf("User.getRank"), testing::HasSubstr("type=gold"));
    // The reply holds one player, yet the chart has ten rows.
    EXPECT_EQ(tab.tab->rankList().rowCount(), 10) << "missing entries give empty rows";
    // The switch that is visible leads to the other chart, so the one for the current chart is
    // hidden.
    EXPECT_TRUE(tab.tab->chartSwitch(FriendMain::kLevelChartTag).isVisible());
    EXPECT_FALSE(tab.tab->chartSwitch(FriendMain::kGoldChartTag).isVisible());

    tab.tab->btnCallbackforcharts(FriendMain::kLevelChartTag);
    EXPECT_EQ(tab.title(), "levelrank");
    EXPECT_THAT(tab.lastPairsOf("User.getRank"), testing::HasSubstr("type=level"));
    EXPECT_TRUE(tab.tab->chartSwitch(FriendMain::kGoldChartTag).isVisible());
    tab.tab->changeChartsFlag(7);
    tab.tab->btnCallback1();
    tab.tab->enterCharts();
    // Neither the flag of 7 nor the way back through btnCallback1() may change the choice: kind 0
    // is the level chart chosen above, not the wealth chart of a first visit.
    EXPECT_EQ(tab.tab->chartKind(), 0) << "the level chart again";
}

} // namespace

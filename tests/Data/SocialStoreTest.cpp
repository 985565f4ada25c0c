/*
 * Feeds scripted server replies to the store and checks what its getters hand out for helpers,
 * friends, invitations, searches and the arena. Card kinds come first: the fixture loads them
 * before a test starts, because the leader cards in later replies get their names and points from
 * them. A test then pairs a reply with the request that fetches it and reads the result. Several
 * checks cover partial replies, where a list ends early, is cut short or keeps its earlier
 * content.
 */
#include "tests/Data/StoreFixture.h"

#include "Data/Interrupt.h"

namespace {

// Points grow per level above the first: level 10 gives 1000 + 9 * 12.5 = 1112.5, kept as 1112,
// and level 1 gives 1000.
constexpr const char* kLeaderKinds =
    R"({"rc":0,"card":{"12_card":{"name":"Lead","hp":1000,"hp_growth":12.5,"cost":4,"ctype":"5"}}})";

// Builds one player entry. The extra text lands after the leader card, as further fields of the
// player, so it must start with a comma.
std::string player(const std::string& fid, const std::string& cid, const std::string& extra = {}) {
    return R"({"name":"n)" + fid + R"(","fid":")" + fid + R"(","lv":30,"leader_card":{"cid":")" + cid +
           R"(","lv":10,"sk_lv":2})" + extra + "}";
}

class SocialStoreTest : public StoreFixture {
protected:
    SocialStoreTest() { configure(kLeaderKinds); }

    std::vector<std::string> fids(const std::vector<CFriendHelpInfo>& helpers) {
        std::vector<std::string> result;
        result.reserve(helpers.size());
        for (const auto& helper : helpers)
            result.push_back(helper.fid);
        return result;
    }
};

TEST_F(SocialStoreTest, ListsFriendsThenAtMostThreeOthers) {
    // Six others are offered. o0, whose card number is 0, is dropped, and three of the remaining
    // five are kept, which with the two friends makes five helpers.
    const std::string others = player("o1", "12_card") + "," + player("o2", "12_card") + "," + player("o0", "0_card") +
                               "," + player("o3", "12_card") + "," + player("o4", "12_card") + "," +
                               player("o5", "12_card");
    answer("Battle.getHelper",
           R"({"rc":0,"friend":[)" + player("f1", "12_card", R"(,"gacha_pt":300)") + "," + player("f2", "12") +
               R"(],"other":[)" + others + "]}",
           [&] { store.frdRequest(); });
    const std::vector<CFriendHelpInfo> helpers = store.getFriendHelpArr(true);
    ASSERT_EQ(helpers.size(), 5u);
    EXPECT_EQ(fids(helpers)[0], "f1");
    // Only the low eight bits survive, so 300 becomes 44.
    EXPECT_EQ(helpers[0].gacha_pt, 300 % 256);
    EXPECT_EQ(helpers[0].type, kHelperFriend);
    EXPECT_EQ(helpers[1].leaderCid, 65535); // no "_card"
    const std::vector<std::string> all = fids(helpers);
    const std::vector<std::string> kept(all.begin() + 2, all.end());
    // Which three are kept is left open; o1 to o5 ascend in the reply, so sorted means the reply's
    // order is kept.
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "o0"), 0);

    // Valid indexes run from 0 to 4. One past the end and -1 both yield nothing.
    store.setSelectedHelper(5);
    EXPECT_FALSE(store.getSelectedHelperInfo());
    store.setSelectedHelper(-1);
    EXPECT_FALSE(store.getHelperCardInfo());
    store.setSelectedHelper(0);
    EXPECT_EQ(store.getHelperCardInfo()->hp, 1112);
    EXPECT_EQ(store.getHelperCardInfo()->name, "Lead");

    store.setNeedToReqHelper(false);
    store.Clearm_pFriendHelpArr();
    EXPECT_TRUE(store.needToReqHelper());
}

TEST_F(SocialStoreTest, TakesTheResumedBattlesHelper) {
    Interrupt::inst()->m_pHelperInfo.leaderCid = 12;
    Interrupt::inst()->m_pHelperInfo.leaderLv = 1;
    // While this flag is on, the helper card comes from the interrupted battle; no helper list was
    // requested here.
    Interrupt::inst()->isInterruotDown2(true);
    EXPECT_EQ(store.getHelperCardInfo()->hp, 1000);
    Interrupt::inst()->isInterruotDown2(false);
    EXPECT_FALSE(store.getHelperCardInfo());
}

TEST_F(SocialStoreTest, ReadsFriendsRequestsAndSearches) {
    answer("Friend.getList", R"({"rc":0,"now_num":3,"max_num":20})", [&] { store.friendListRequest(); });
    // Without a friends array the list is empty, but the two counts are still taken.
    EXPECT_TRUE(store.getFriendList().empty());
    EXPECT_EQ(store.getMaxFriendNum(), 20);
    EXPECT_EQ(store.getCurFriendNum(), 3);
    answer("Friend.getList", R"({"rc":0,"friends":[)" + player("f1", "12_card", R"(,"login_time":77)") + "]}",
           [&] { store.friendListRequest(); });
    const std::vector<CFriendInf> friends = store.getFriendList();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].login_time, 77);
    EXPECT_EQ(friends[0].leaderCard.hp, 1112);

    answer("Friend.getRequest",
           R"({"rc":0,"friend_requests":[)" + player("r1", "") + "," + player("r2", "12_card") +
               R"(,{"name":"no leader"},)" + player("r3", "12_card") + "]}",
           [&] { store.reqlistRequest(); });
    const std::vector<CFriendInf> inviters = store.getInvitersInf();
    // The entry without a leader card ends the list, so r3 after it is not read. The empty cid of
    // r1 does not end it: r1 stays, with a blank card name.
    ASSERT_EQ(inviters.size(), 2u);
    EXPECT_EQ(inviters[0].leaderCard.name, "");
    EXPECT_EQ(inviters[1].leaderCard.name, "Lead");

    answer("Friend.search", R"({"rc":0,"friend_info":)" + player("s1", "", R"(,"max_friend_num":9)") + "}",
           [&] { store.schFriendRequest("s1"); });
    EXPECT_FALSE(store.getSchUsrInf());
    answer("Friend.search", R"({"rc":0,"friend_info":)" + player("s1", "12_card", R"(,"max_friend_num":9)") + "}",
           [&] { store.schFriendRequest("s1"); });
    EXPECT_EQ(store.getSchUsrInf()->max_friend_num, 9);
}

TEST_F(SocialStoreTest, EndsAFriendListAtAnEntryItCannotRead) {
    // Card 13 has a number where its name should be, so a leader that uses it cannot be read.
    configure(R"({"rc":0,"card":{"12_card":{"name":"Lead"},"13_card":{"name":13}}})");
    answer("Friend.getList",
           R"({"rc":0,"friends":[)" + player("f1", "12_card") + "," + player("f2", "12_card", R"(,"login_time":"x")") +
               "," + player("f3", "12_card") + "]}",
           [&] { store.friendListRequest(); });
    // f2 has text for its login time; the list stops there and f3 is not read, while f1 stays.
    EXPECT_EQ(store.getFriendList().size(), 1u);
    answer("Friend.getRequest",
           R"({"rc":0,"friend_requests":[)" + player("r1", "12_card") + "," + player("r2", "13_card") + "," +
               player("r3", "12_card") + "]}",
           [&] { store.reqlistRequest(); });
    EXPECT_EQ(store.getInvitersInf().size(), 1u);
}

TEST_F(SocialStoreTest, ReadsTheArena) {
    answer("Arena.getNormalEnemy", R"({"rc":0,"endTime":3600,"enemy":[{"nickname":"A","uid":5,"type":"t",
        "cardList":[{"cardId":"12_card","level":3},{"cardId":"13_card","level":4}]}],"myInfo":{"benefit":6}})",
           [&] { store.getNormalEnemy(); });
    std::vector<EnemyInfo> rows = store.GetNormalEnemyInfo();
    // One rival gives three rows: the rival comes first and the last row carries the end time.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cardId, (std::array<int, 5>{12, 13, -1, -1, -1}));
    EXPECT_EQ(rows[2].endTime, 3600);
    EXPECT_EQ(rows[2].nickname, "");
    EXPECT_EQ(store.getmypvpinfo()->benefit, 6);

    answer("Arena.getNormalEnemy", R"({"rc":702,"msg":"closed"})", [&] { store.getNormalEnemy(); });
    rows = store.GetNormalEnemyInfo();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].rc, kRcMaintenance);

    answer("Arena.getNormalRank", R"({"rc":0,"rankList":[{"nickname":"R","cardList":[{"cardId":"1_card"},{},
        {"cardId":"3_card"},{"cardId":"4_card"}]}]})",
           [&] { store.getNormalRank(); });
    // Three cards are read and the fourth is ignored. A card without an id gives -1, while the
    // unread places stay 0, not -1 as for rivals.
    EXPECT_EQ(store.GetNormalRankDic()[0].cardId, (std::array<int, 5>{1, -1, 3, 0, 0}));

    answer("User.getRank", R"({"rc":0,"rankList":[{"gold":900,"level":40}]})", [&] { store.reqRankCharts(1); });
    // One reply serves both charts: chart 1 takes the score from gold, chart 2 from level. Chart 2
    // has ten rows even for a single entry.
    EXPECT_EQ(store.GetUserRank(1)[0].normalScore, 900);
    EXPECT_EQ(store.GetUserRank(2)[0].normalScore, 40);
    EXPECT_EQ(store.GetUserRank(2).size(), 10u);
}

TEST_F(SocialStoreTest, AReplyWithoutRivalsLeavesTheSharedRowsAsTheyWere) {
    // The rivals and the rank list share one list of rows.
    answer("Arena.getNormalRank", R"({"rc":0,"rankList":[{"nickname":"R","rank":4}]})", [&] { store.getNormalRank(); });
    for (const char* enemies : {R"("enemy":[],)", R"("enemy":{},)", R"("enemy":null,)", ""}) {
        SCOPED_TRACE(enemies);
        // Called for its effect on the shared rows, so each round starts from the rank row and not
        // from what the last round left.
        store.GetNormalRankDic();
        answer("Arena.getNormalEnemy", R"({"rc":0,)" + std::string(enemies) + R"("endTime":60,"myInfo":{"benefit":1}})",
               [&] { store.getNormalEnemy(); });
        const std::vector<EnemyInfo> rows = store.GetNormalEnemyInfo();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].nickname, "R");
        EXPECT_EQ(rows[0].rank, 4);
    }
}

TEST_F(SocialStoreTest, ReadsAnArenaFight) {
    answer("Arena.attack", R"({"rc":0,"result":{"challengerWin":1,
        "challenger":{"first":1,"cards":{"1":{"cardId":"12_card","hp":50},"2":{"hp":60},"4":{"hp":80}}},
        "beChallenger":{"cards":{"1":{"hp":70}}},
        "roundRecord":[{"1":{"attackerUid":5,"damage":9}},{},{"1":{}},{"2":{"bHp":3}}],"overMaxRound":1,
        "reward":{"noramlScore":12,"benefit":3},"arenaInfo":{"normalScore":100,"benefit":30}}})",
           [&] { store.ReqPvplayer("t", 5); });
    const PvplayerInfo fight = store.GetPVPLayerInfo();
    // Cards are counted from "1" until a number is missing: "3" is absent, so "4" is not read and
    // the count is 2.
    EXPECT_EQ(fight.challenger.cardCount, 2);
    EXPECT_EQ(fight.challenger.cards[0].cardId, 12);
    EXPECT_EQ(fight.challenger.cards[2].hp, 0);
    EXPECT_EQ(fight.beChallenger.cardCount, 1);
    const std::vector<PvpRoundRecord> rounds = store.GetPvpRoundRecord();
    // The empty record is left out, so four records give three rows, yet the rounds field still
    // counts all four.
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0].rounds, 4);
    EXPECT_EQ(rounds[0].actions[0].damage, 9);
    // Actions are named from "1", as many as there are.
    EXPECT_EQ(rounds[2].actions[1].bHp, 0);
    const PvpReward reward = store.GetPvpReward();
    EXPECT_EQ(reward.scoreGained, 12);
    EXPECT_EQ(reward.benefitTotal, 30);

    answer("Arena.rankBonusInfo", R"({"rc":702})", [&] { store.reqhudongreward(); });
    EXPECT_EQ(store.GetHudongRewardList().front().rc, kRcMaintenance);
    answer("Arena.rankBonusInfo", R"({"rc":0,"bonusList":[]})", [&] { store.reqhudongreward(); });
    EXPECT_TRUE(store.GetHudongRewardList().empty());

    answer("Arena.getBenefitExchg", R"({"rc":0,"bonusList":[{"id":4,"card":"12_card"}]})",
           [&] { store.getBenefitExchg(); });
    EXPECT_EQ(store.GetFulishopInfo()[0].card, 12);
    answer("Arena.benefitExchg", R"({"rc":0,"succ":1,"benefit":8})", [&] { store.setBenefitExchg(1, 4); });
    // The exchange reply has no list, so the shop rows stay as they were.
    EXPECT_EQ(store.GetFulishopInfo()[0].id, 4);
    EXPECT_EQ(store.GetFuliInfo()->benefit, 8);
}

} // namespace

#include "tests/Data/StoreFixture.h"

#include "engine/Log.h"

namespace {

/// With the whole log on, so that the arguments of every debug line are read from the malformed replies too.
class MalformedRepliesTest : public StoreFixture {
public:
    MalformedRepliesTest() {
        engine::setLog(engine::LogPriority::Debug, [](auto, auto, auto) {});
    }
    ~MalformedRepliesTest() override { engine::setLog(engine::LogPriority::Silent); }
};

/// Replies in which members have other types than the readers expect, or values beyond their ranges.
constexpr const char* kReplies[] = {
    R"({"rc":0,"user_info":{"uid":5,"username":7,"stamina":"x","leader_card":[1],"gold":1e30},"card":[1],
        "user_cards":{"1":{"cid":5,"lv":-2147483648},"2":[],"3":{"cid":"1_card","lv":2147483647}},
        "user_deck":[1,{},"2"],"dungeon":{"normal":{"1":{"rooms":{"1":{"stamina":-5}},"effect":"e"}},
        "special":{"x":{"rooms":[],"diamond_type":["1","2","3","4","5","6","7","8"]}}},"new_card":[null,1],
        "friend":[{"leader_card":"12_card"}],"other":"x","friends":{"a":1},"friend_requests":[1,null],
        "enemy":[[],1],"rankList":[1],"bonusList":[null,{"card":3}],"result":{"challenger":{"cards":[1]},
        "roundRecord":[1,[2]]},"activity_consume":[1],"web":"x","msgList":[1],"collection":{"9999999999_card":1},
        "get_cards":[{"cid":7}],"steps_info":[{"monsters":[{"mid":3}]},1],"common":{"help":5},
        "card_level":{"exp_type":[]},"upgrade_skill":{"0":[]},"activitys":{"1":{"rewardTime":"x"}}})",
    R"({"rc":0,"user_cards":[],"card":{"1_card":{"hp":"1000","hp_growth":1e300,"upg_need":"x","cost":-9}},
        "dungeon":[],"new_card":{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7},"friend":{"x":1},"enemy":"x",
        "result":"x","reward":[],"invite_code_reward":{"info":[1]},"invite/d_award":9,"help_reward":"x"})",
    R"({"rc":0,"dungeon":{"normal":[{"name":"a"},{"rooms":[1]}],"special":[1],"weekly":"x","effect":[]},
        "monster":[],"steps_info":{"1":{"monsters":{"1":{"mid":"m"}}}}})",
};

TEST_F(MalformedRepliesTest, ReadsThemWithoutStopping) {
    for (const char* reply : kReplies) {
        server.on("method", reply);
        store.cfgRequest();
        store.loginRequest();
        store.allCardRequest();
        store.frdRequest();
        store.enterDgRequest("normal", "1", "1", "f", "friend");
        store.dgEndRequest("special", "1", "1");
        store.reqRoomInfo();
        store.friendListRequest();
        store.reqlistRequest();
        store.schFriendRequest("x");
        store.chargeGachaRequest(10);
        store.getNormalEnemy();
        store.getNormalRank();
        store.getBenefitExchg();
        store.ReqPvplayer("t", 1);
        store.reqhudongreward();
        store.reqRankCharts(1);
        store.getLoginReward();
        store.getActivity();
        store.getPropShop();
        store.getActiveCodeRequest("c");
        store.noticRequest();
        store.reqSthStartHero();
        store.collectionRequest();
        store.getUserActivity();

        store.getUsrInfo();
        store.getCommonInfo();
        store.getUserCards(true);
        store.getUserCardsWithType(enCardRangeType_Property);
        store.getUsrCardInfByUcid("3");
        store.getCardBaseInfByCid(1);
        store.getExpByType('a', 1);
        store.GetSkillInfo(1);
        store.GetSkillCardInfo(1);
        store.getTeamInfo();
        store.getTeamCost();
        store.getCollection();
        store.getTrophies();
        store.getNewTrophies();
        store.getPwUpSucType();
        store.getSkUpSucType();
        store.getNmlDgInfo();
        store.getSpecialDgInfo();
        store.getDgStepInfo(true);
        store.isFirstPass();
        store.getFriendHelpArr(true);
        store.setSelectedHelper(0);
        store.getHelperCardInfo();
        store.getFriendList();
        store.getInvitersInf();
        store.getSchUsrInf();
        store.getGachaRet(10);
        store.GetNormalEnemyInfo();
        store.getmypvpinfo();
        store.GetNormalRankDic();
        store.GetFulishopInfo();
        store.GetFuliInfo();
        store.GetPVPLayerInfo();
        store.GetPvpRoundRecord();
        store.GetPvpReward();
        store.GetHudongRewardList();
        store.GetUserRank(1);
        store.getLoginRewardInfo();
        store.InviteCodeReward();
        store.GetActiveCodeReward();
        store.GetActivityConsumeXin();
        store.getActivitydate();
        store.GetCPropShop();
        store.getWebInfoArr(true);
        store.getPushInfo();
        store.GetCardNotice();
        store.getActivityDic("1");
        EXPECT_EQ(store.getReqStat(), kReqStatOk);
    }
}

} // namespace

#include "tests/Data/ProtocolFixture.h"

#include <functional>

namespace {

struct Expected {
    const char* name;
    std::function<void(GameData&)> send;
    std::string target;
    /// After the signed head, for game-server requests.
    std::string pairs;
    const char* verb = "POST";
    bool signedHead = true;
};

class RequestCatalogueTest : public ProtocolFixture {
protected:
    RequestCatalogueTest() {
        engine::Settings& stored = engine::settings();
        stored.setString("platform", "UC");
        stored.setString("loginName", "N1");
        stored.setString("access_token", "T1");
        stored.setString("gOrderId", "G7");
        server.on("Scene.init", R"({"rc":0,"user_info":{"uid":"77"}})");
        // The address reply keeps the game server where it is.
        server.on("ServerUrl.php", server.url());
        game->loginRequest();
        server.takeRequests();
    }
};

const std::string kPlain = "uid=77&session=S1&version=2.00&";

std::vector<Expected> catalogue() {
    // clang-format off
    return {
        {"session", [](GameData& g) { g.reqSessionid(); }, "/Web/Api/api.php?method=User.getSession",
         "platform=UC&loginName=N1&access_token=T1&version=2.00&"},
        {"session with an invite code", [](GameData& g) { g.reqSessionidWithInviteCode("IC"); },
         "/Web/Api/api.php?method=User.getSession", "invite_code=IC&platform=UC&loginName=N1&access_token=T1&version=2.00&"},
        {"login", [](GameData& g) { g.loginRequest(); }, "/Web/Api/api.php?method=Scene.init",
         "loginName=N1&session=S1&version=2.00&"},
        {"language bag", [](GameData& g) { g.reqALanguageBag(); }, "/Web/Api/api.php?method=Config.language",
         "loginName=N1&session=S1&version=2.00&"},
        {"language version", [](GameData& g) { g.reqLanVersion(); }, "/Web/Api/api.php?method=Config.langVer",
         "version=2.00&"},
        {"older language bag", [](GameData& g) { g.reqLanguageBag(); }, "/Web/Api/api.php?language_version/", "",
         "GET", false},
        {"info", [](GameData& g) { g.reqInfo(); }, "/Web/Api/api.php?info/", "", "GET", false},
        {"close transaction", [](GameData& g) { g.reqCloseTransaction(); }, "/Web/Api/api.php?charge_result/",
         "method=main.get_config&pid=N1&session=S1&version=2.00&"},
        {"temporary credential", [](GameData& g) { g.reqTemporaryCredential(); },
         "/Web/Api/api.php?temporary_credential/", kPlain},
        {"configuration", [](GameData& g) { g.cfgRequest(); }, "/Web/Api/api.php?method=Config.get", kPlain},
        {"server address", [](GameData& g) { g.GetnetServerURL(); }, "/SysConfig/ServerUrl.php?",
         "platform=P&version=V&", "POST", false},
        {"realms", [](GameData& g) { g.reqRealmInfo(); }, "/SysConfig/ServerUrl1.php?", "platform=P&version=V&",
         "POST", false},
        {"helpers", [](GameData& g) { g.frdRequest(); }, "/Web/Api/api.php?method=Battle.getHelper", kPlain},
        {"enter dungeon", [](GameData& g) { g.reqEnterDungeon("normal", "3", "2", "F9", "friend"); },
         "/Web/Api/api.php?method=Battle.getMonster", "floor=3&room=2&helper=F9&type=normal&" + kPlain},
        {"end normal", [](GameData& g) { g.dgEndRequest("normal", "3", "2"); },
         "/Web/Api/api.php?method=Battle.reward", "type=normal&" + kPlain},
        {"end special", [](GameData& g) { g.dgEndRequest("special", "3", "2"); },
         "/Web/Api/api.php?method=Battle.reward", "type=special&" + kPlain},
        {"end weekly", [](GameData& g) { g.dgEndRequest("weekly", "3", "2"); },
         "/Web/Api/api.php?method=Battle.reward", "type=weekly&" + kPlain},
        {"end with a report", [](GameData& g) { g.dgEndRequest("normal", "3", "2", "D1"); },
         "/Web/Api/api.php?method=Battle.reward", "type=normal&uid=77&session=S1&damages=D1&version=2.00&"},
        {"room info", [](GameData& g) { g.reqRoomInfo(); }, "/Web/Api/api.php?method=Battle.getDungeonInfo", kPlain},
        {"revive", [](GameData& g) { g.reviveRequest(); }, "/Web/Api/api.php?method=Battle.revive", kPlain},
        {"all cards", [](GameData& g) { g.getAllCardReq(); }, "/Web/Api/api.php?", "method=Card.getAll&" + kPlain},
        {"team", [](GameData& g) { g.commitTeamReq("a,,b,,"); }, "/Web/Api/api.php?",
         "method=Card.formatTeam&uid=77&cards=a,,b,,&session=S1&version=2.00&"},
        {"power-up", [](GameData& g) { g.powerUpReq("B", "m1,m2,,,"); }, "/Web/Api/api.php?",
         "method=Card.reinforce&uid=77&cards=m1,m2,,,&cardId=B&session=S1&version=2.00&"},
        {"skill-up", [](GameData& g) { g.SkillUpReq("B", "m1,,,,"); }, "/Web/Api/api.php?",
         "method=Card.upgradeSkill&uid=77&cards=m1,,,,&cardId=B&session=S1&version=2.00&"},
        {"evolution", [](GameData& g) { g.evolutionReq("B", "m1,m2,,,"); }, "/Web/Api/api.php?",
         "method=Card.rebirth&cards=m1,m2,,,&cardId=B&" + kPlain},
        {"sale", [](GameData& g) { g.sellReq("s1,s2"); }, "/Web/Api/api.php?", "method=Card.sell&cards=s1,s2&" + kPlain},
        {"free draw", [](GameData& g) { g.freeGachaReq(1); }, "/Web/Api/api.php?",
         "method=Card.drawCard&isFree=1&uid=77&session=S1&times=1&version=2.00&"},
        {"paid ten draws", [](GameData& g) { g.chargeGachaReq(10); }, "/Web/Api/api.php?",
         "method=Card.drawCard&isFree=0&uid=77&session=S1&times=10&version=2.00&"},
        {"free weapon draw without a count", [](GameData& g) { g.freeWeaponReq(0); }, "/Web/Api/api.php?",
         "method=Card.drawCard&isFree=1&" + kPlain},
        {"paid weapon draw", [](GameData& g) { g.chargeWeaponReq(1); }, "/Web/Api/api.php?",
         "method=Card.drawCard&isFree=0&uid=77&session=S1&times=1&version=2.00&"},
        {"super card draw", [](GameData& g) { g.freeDrawSuperCardReq(); }, "/Web/Api/api.php?",
         "method=Card.freeDrawSuperCard&isFree=0&" + kPlain},
        {"super weapon draw", [](GameData& g) { g.freeDrawSuperWeaponReq(); }, "/Web/Api/api.php?",
         "method=Card.freeDrawSuperCard&isFree=0&" + kPlain},
        {"announcements", [](GameData& g) { g.reqSthStartHero(); }, "/Web/Api/api.php?method=Card.noticeMsg", kPlain},
        {"album", [](GameData& g) { g.collectionRequest(); }, "/Web/Api/api.php?method=Card.unlocked", kPlain},
        {"invite a friend", [](GameData& g) { g.addFriendReq("F9"); }, "/Web/Api/api.php?method=Friend.invite",
         "uid=77&fId=F9&session=S1&version=2.00&"},
        {"invite code check", [](GameData& g) { g.checkInviteCodeReq("IC"); },
         "/Web/Api/api.php?method=Friend.checkInviteCode", "code=IC&"},
        {"friend list", [](GameData& g) { g.friendListReq(); }, "/Web/Api/api.php?method=Friend.getList", kPlain},
        {"accept", [](GameData& g) { g.acceptRequest("F9"); }, "/Web/Api/api.php?method=Friend.acceptReq",
         "uid=77&fId=F9&session=S1&version=2.00&"},
        {"refuse", [](GameData& g) { g.refuseRequest("F9"); }, "/Web/Api/api.php?method=Friend.rejectReq",
         "uid=77&fId=F9&session=S1&version=2.00&"},
        {"search", [](GameData& g) { g.schFriendRequest("F9"); }, "/Web/Api/api.php?method=Friend.search",
         "uid=77&session=S1&fId=F9&version=2.00&"},
        {"remove", [](GameData& g) { g.delFriendRequest("F9"); }, "/Web/Api/api.php?method=Friend.remove",
         "uid=77&fId=F9&session=S1&version=2.00&"},
        {"friend requests", [](GameData& g) { g.reqListRequest(); }, "/Web/Api/api.php?method=Friend.getRequest", kPlain},
        {"consumption", [](GameData& g) { g.reqConsumInfo(); }, "/Web/Api/api.php?", kPlain},
        {"opponents", [](GameData& g) { g.getNormalEnemyRequest(); }, "/Web/Api/api.php?method=Arena.getNormalEnemy",
         kPlain},
        {"new opponents", [](GameData& g) { g.getNormalEnemyRequestNew(); },
         "/Web/Api/api.php?method=Arena.refreshNormalEnemy", kPlain},
        {"arena ranks", [](GameData& g) { g.getNormalRankRequest(); }, "/Web/Api/api.php?method=Arena.getNormalRank",
         kPlain},
        {"benefit shop", [](GameData& g) { g.getBenefitExchgRequest(); },
         "/Web/Api/api.php?method=Arena.getBenefitExchg", kPlain},
        {"benefit exchange", [](GameData& g) { g.setBenefitExchgRequest(2, 15); },
         "/Web/Api/api.php?method=Arena.benefitExchg", "uid=77&session=S1&exchgType=2&exchgId=15&version=2.00&"},
        {"arena fight", [](GameData& g) { g.ReqPvplayerRequest("", -9); }, "/Web/Api/api.php?method=Arena.attack",
         "uid=77&session=S1&type=&enemyId=-9&version=2.00&"},
        {"interaction rewards", [](GameData& g) { g.reqhudongreward(); }, "/Web/Api/api.php?method=Arena.rankBonusInfo",
         kPlain},
        {"interaction claim", [](GameData& g) { g.gethudongreward(4); }, "/Web/Api/api.php?method=Arena.getRankBonus",
         "uid=77&session=S1&bonusId=4&version=2.00&"},
        {"more challenges", [](GameData& g) { g.BuyNormalTimes(); }, "/Web/Api/api.php?method=Arena.refreshNormalTimes",
         kPlain},
        {"platform login", [](GameData& g) { g.reqGetUCID("sid1"); }, "/Web/Api/api.php?method=Payment.ucLogin",
         "sid=sid1&session=S1&version=2.00&"},
        {"prepaid card", [](GameData& g) { g.reqPayForBaoRuan("10", "n", "p", "pm", "pc"); },
         "/Web/Api/api.php?method=Payment.BRBuy",
         "uid=77&price=10&cardNum=n&cardPwd=p&pmId=pm&pcId=pc&session=S1&version=2.00&"},
        {"store purchase", [](GameData& g) { g.payRequest("O1", 2, 5); }, "/Web/Api/api.php?charge_result/?",
         "method=Payment.appStoreBuy&orderId=O1&gid=3&serverId=5&session=S1&uid=77&session=S1&"},
        {"order", [](GameData& g) { g.buyGetOrder(1, "g1"); }, "/Web/Api/api.php?",
         "method=Payment.getOrderId&uid=77&session=S1&gid=g1&num=1&"},
        {"order by the tenpay channel", [](GameData& g) { g.buyGetOrder(33, "g1"); }, "/Web/Api/api.php?",
         "method=Payment.tenPay&uid=77&session=S1&gid=g1&num=1&"},
        {"coin balance", [](GameData& g) { g.getPayStatus(3, 9); }, "/Web/Api/api.php?",
         "method=Payment.getCoin&uid=77&session=S1&"},
        {"payment notice", [](GameData& g) { g.notifyPaySuccess("O1", 4); }, "/Web/Api/api.php?",
         "method=Payment.createWeiPaiOrder&uid=77&session=S1&orderId=O1&gid=4&"},
        {"google payment notice", [](GameData& g) { g.notifyGooglePaySuccess("O1", 4); }, "/Web/Api/api.php?",
         "method=Payment.googlePlayOrder&uid=77&session=S1&orderId=O1&gOrderId=G7&gid=4&"},
        {"offer-wall points", [](GameData& g) { g.notifyEarnPoint("E1", "g2"); }, "/Web/Api/api.php?",
         "method=Payment.earnPoint&uid=77&session=S1&order=E1&gid=g2&sign=2026cdcfe46da21cc9d0e076ca92a32c&"},
        {"card payment check", [](GameData& g) { g.notifyMyCardSuccess(); }, "/Web/Api/api.php?",
         "method=Payment.MyCardCheckOrder&uid=77&session=S1&orderId=&"},
        {"founding step", [](GameData& g) { g.setM_inviteCode("IC"); g.newbieRequest(3, 0, "", "Nick"); g.setM_inviteCode(""); },
         "/Web/Api/api.php?method=User.setNewbie",
         "step=0&country=3&loginName=N1&nickName=Nick&inviteCode=IC&session=S1&version=2.00&"},
        {"later step", [](GameData& g) { g.setM_inviteCode("IC"); g.newbieRequest(0, 4, "u5", "Nick"); g.setM_inviteCode(""); },
         "/Web/Api/api.php?method=User.setNewbie", "step=4&uid=77&ucid=u5&session=S1&version=2.00&"},
        {"tutorial power-up", [](GameData& g) { g.newbieRequestPwUp(6, "B", "M"); },
         "/Web/Api/api.php?method=User.setNewbie", "step=6&base_ucid=B&cost_ucids=M&" + kPlain},
        {"gold chart", [](GameData& g) { g.reqRankCharts(1); }, "/Web/Api/api.php?method=User.getRank",
         "uid=77&type=gold&session=S1&version=2.00&"},
        {"level chart", [](GameData& g) { g.reqRankCharts(2); }, "/Web/Api/api.php?method=User.getRank",
         "uid=77&type=level&session=S1&version=2.00&"},
        {"user activity", [](GameData& g) { g.getUserActivity(); }, "/Web/Api/api.php?method=User.activity",
         "uid=77&session=S1&type=1&"},
        {"box", [](GameData& g) { g.packExtendRequest(); }, "/Web/Api/api.php?method=Shop.expandCamp", kPlain},
        {"friend places", [](GameData& g) { g.packFrExtendRequest(); }, "/Web/Api/api.php?method=Shop.expandFriend", kPlain},
        {"stamina", [](GameData& g) { g.recoverStaminaRequest(); }, "/Web/Api/api.php?method=Shop.recoverStamina", kPlain},
        {"shop list", [](GameData& g) { g.shopRequest(); }, "/Web/Api/api.php?api/?",
         "method=main.get_shop&pid=N1&sessionid=S1&version=2.00&"},
        {"share-back", [](GameData& g) { g.weiboBackReq(); }, "/Web/Api/api.php?api/?",
         "method=main.weibo_back&pid=N1&session=S1&version=2.00&send_type=1&"},
        {"gift code", [](GameData& g) { g.ActiveCodeRequest("C1"); }, "/Web/Api/api.php?method=Activity.useActiveCode",
         "uid=77&session=S1&code=C1&version=2.00&"},
        {"first-charge reward", [](GameData& g) { g.ActivityconsumeReward(7); },
         "/Web/Api/api.php?method=Activity.getFirstChargeReward", "uid=77&session=S1&actId=7&version=2.00&"},
        {"consumption reward", [](GameData& g) { g.ActivityconsumeRewardXin(-7); },
         "/Web/Api/api.php?method=Activity.consumeReward", "uid=77&session=S1&actId=-7&version=2.00&"},
        {"prop-shop reward", [](GameData& g) { g.PropShopconsumeReward(7); },
         "/Web/Api/api.php?method=Activity.consumeReward", "uid=77&session=S1&actId=7&version=2.00&"},
        {"activities", [](GameData& g) { g.getActivity(); }, "/Web/Api/api.php?method=Activity.getActivity&type=1", kPlain},
        {"gift packs", [](GameData& g) { g.getActivityLiBao(); }, "/Web/Api/api.php?method=Activity.getActivity&type=2",
         kPlain},
        {"prop shop", [](GameData& g) { g.getPropShop(); }, "/Web/Api/api.php?method=Activity.getActivity&type=2", kPlain},
        {"login reward", [](GameData& g) { g.getLoginReward(); }, "/Web/Api/api.php?method=Activity.getLoginReward",
         "uid=77&session=S1&type=1&"},
        {"second login reward", [](GameData& g) { g.getLoginReward2(); },
         "/Web/Api/api.php?method=Activity.getLoginReward", "uid=77&session=S1&type=2&"},
        {"login notices", [](GameData& g) { g.noticeRequest(); }, "/Web/Api/api.php?method=Activity.getLoginNotice", kPlain},
        // From here on the requests that name a language name the other one.
        {"language version in the other language", [](GameData& g) { g.setlang(); g.reqLanVersion(); },
         "/Web/Api/api.php?method=Config.langVer", "version=2.00&lang=tw&"},
        {"login in the other language", [](GameData& g) { g.loginRequest(); }, "/Web/Api/api.php?method=Scene.init",
         "loginName=N1&session=S1&lang=tw&version=2.00&"},
    };
    // clang-format on
}

TEST_F(RequestCatalogueTest, SendsEveryRequestWithItsAddressAndBody) {
    for (const Expected& row : catalogue()) {
        SCOPED_TRACE(row.name);
        row.send(*game);
        const FakeServer::Received request = onlyRequest();
        EXPECT_EQ(request.verb, row.verb);
        EXPECT_EQ(request.target, row.target);
        EXPECT_EQ(request.body, (row.signedHead ? std::string(kHead) : std::string()) + row.pairs);
    }
}

TEST_F(RequestCatalogueTest, SetsTheKindOfEachRequest) {
    const std::pair<std::function<void(GameData&)>, enReqType> rows[] = {
        {[](GameData& g) { g.chargeGachaReq(1); }, enReqChargeGacha},
        {[](GameData& g) { g.freeDrawSuperCardReq(); }, enReqChargeGacha},
        {[](GameData& g) { g.freeDrawSuperWeaponReq(); }, enReqChargeWeapon},
        {[](GameData& g) { g.buyGetOrder(33, "g"); }, enReqTenpayOrder},
        {[](GameData& g) { g.buyGetOrder(32, "g"); }, enReqOrder},
        {[](GameData& g) { g.dgEndRequest("weekly", "1", "1"); }, enReqEndDgWeekly},
        {[](GameData& g) { g.packFrExtendRequest(); }, enReqPackExtFr},
        {[](GameData& g) { g.notifyEarnPoint("o", "g"); }, enReqNotifyPaySuccess},
        {[](GameData& g) { g.getNormalEnemyRequestNew(); }, enReqGetNormalEnemy},
    };
    for (const auto& [send, kind] : rows) {
        send(*game);
        EXPECT_EQ(game->getIReqType(), kind);
    }
    server.takeRequests();
    EXPECT_FALSE(game->dgEndRequest("Weekly", "1", "1"));
    EXPECT_EQ(game->getIReqType(), enReqGetNormalEnemy);
    EXPECT_EQ(game->getReqStatus(), kReqStatFormError);
    EXPECT_TRUE(server.takeRequests().empty());
}

TEST_F(RequestCatalogueTest, EncodesOnlyTheTextsThatPlayersAndPlatformsSupply) {
    // A typed text could otherwise add a pair of its own.
    game->schFriendRequest("a&uid=1+%\n");
    EXPECT_EQ(onlyRequest().pairs(), "uid=77&session=S1&fId=a%26uid%3D1%2B%25%0A&version=2.00&");
    game->ActiveCodeRequest("码&");
    EXPECT_EQ(onlyRequest().pairs(), "uid=77&session=S1&code=码%26&version=2.00&");
    game->reqPayForBaoRuan("1=", "n&", "p+", "m%", "c\r");
    EXPECT_EQ(onlyRequest().pairs(),
              "uid=77&price=1%3D&cardNum=n%26&cardPwd=p%2B&pmId=m%25&pcId=c%0D&session=S1&version=2.00&");
    game->newbieRequest(1, 0, "", "N=1&");
    EXPECT_EQ(onlyRequest().pairs(), "step=0&country=1&loginName=N1&nickName=N%3D1%26&session=S1&version=2.00&");
    game->reqGetUCID("s&id");
    EXPECT_EQ(onlyRequest().pairs(), "sid=s%26id&session=S1&version=2.00&");
    game->notifyPaySuccess("O&1", 4);
    EXPECT_EQ(onlyRequest().pairs(), "method=Payment.createWeiPaiOrder&uid=77&session=S1&orderId=O%261&gid=4&");
    game->checkInviteCodeReq("I=C");
    EXPECT_EQ(onlyRequest().pairs(), "code=I%3DC&");
    // The platform's texts are stored as they come.
    engine::Settings& stored = engine::settings();
    stored.setString("platform", "SNWB");
    stored.setBool("bindweibo", true);
    stored.setString("bindName", "b&1");
    stored.setString("loginName", "n=1&uid=2");
    stored.setString("access_token", "t+%");
    game->reqSessionid();
    EXPECT_EQ(onlyRequest().pairs(),
              "bindName=b%261&platform=SNWB&loginName=n%3D1%26uid%3D2&access_token=t%2B%25&version=2.00&");
    game->loginRequest();
    EXPECT_EQ(onlyRequest().pairs(), "loginName=n%3D1%26uid%3D2&session=S1&version=2.00&");
    game->shopRequest();
    EXPECT_EQ(onlyRequest().pairs(), "method=main.get_shop&pid=n%3D1%26uid%3D2&sessionid=S1&version=2.00&");
    // Lists that the game builds itself go out as they are.
    game->sellReq("a b,c&");
    EXPECT_EQ(onlyRequest().pairs(), "method=Card.sell&cards=a b,c&&uid=77&session=S1&version=2.00&");
}

TEST_F(RequestCatalogueTest, BuildsThePaymentPageAddressWithoutSending) {
    const std::string address = game->getTZPayfor();
    EXPECT_TRUE(server.takeRequests().empty());
    EXPECT_EQ(address, server.url() + api("method=Payment.IMoneyVerify&") + kHead + "uid=77&session=S1&");
    EXPECT_EQ(game->getReqStatus(), kReqStatOk);
}

} // namespace

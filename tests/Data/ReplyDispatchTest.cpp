#include "tests/Data/ProtocolFixture.h"

#include "engine/Log.h"

namespace {

/// Sends a request of the kind.
void send(GameData& game, enReqType kind) {
    switch (kind) {
    case enCloseTransaction:
        game.reqCloseTransaction();
        break;
    case enReqEnterDg:
        game.reqEnterDungeon("normal", "1", "1", "f", "friend");
        break;
    case enReqEndDgNml:
        game.dgEndRequest("normal", "1", "1");
        break;
    case enReqEndDgSpecial:
        game.dgEndRequest("special", "1", "1");
        break;
    case enReqGetAllCard:
        game.getAllCardReq();
        break;
    case enReqPay:
        game.payRequest("O1", 0, 0);
        break;
    case enReqWeiboBack:
        game.weiboBackReq();
        break;
    case enReqPropShopconsumeReward:
        game.PropShopconsumeReward(1);
        break;
    case enReqOrder:
        game.buyGetOrder(1, "1");
        break;
    case enReqPayStatus:
        game.getPayStatus(1, 1);
        break;
    case enReqTenpayOrder:
        game.buyGetOrder(33, "1");
        break;
    case enReqNotifyPaySuccess:
        game.notifyPaySuccess("O1", 1);
        break;
    case enReqGetnetServerURL:
        game.GetnetServerURL();
        break;
    case enReqGetnetServerURL1:
        game.reqRealmInfo();
        break;
    case enReqGetNormalEnemy:
        game.getNormalEnemyRequest();
        break;
    default:
        game.commitTeamReq("");
        break;
    }
    ASSERT_EQ(game.getIReqType(), kind);
}

class ReplyDispatchTest : public ProtocolFixture {
protected:
    /// Sends a request of the kind, which the server answers with `reply`.
    void answer(enReqType kind, const std::string& reply) {
        server.on("", reply);
        // A first request asks for the session, which comes as before.
        server.on("User.getSession", R"({"rc":0,"session":"S1"})");
        send(*game, kind);
    }
};

TEST_F(ReplyDispatchTest, SetsTheStatusAndTheErrorTextFromTheResultCode) {
    const struct {
        enReqType kind;
        const char* reply;
        int status;
        const char* errorText;
    } rows[] = {
        {enReqCommitTeam, R"({"rc":0,"server_now":1000})", kReqStatOk, "formerror"},
        {enReqCommitTeam, R"({"rc":100,"msg":"x"})", 100, "x"},
        {enReqCommitTeam, R"({"rc":5})", 5, ""},
        {enReqCommitTeam, R"({"msg":"ignored"})", kReqStatOk, "formerror"},
        {enCloseTransaction, R"({"rc":0})", kReqStatOk, "businessuce"},
        {enReqCommitTeam, "[1]", kReqStatFormError, "formerror"},
        {enReqCommitTeam, "", kReqStatFormError, "formerror"},
        {enReqCommitTeam, R"({"rc":"0"})", kReqStatFormError, "formerror"},
        {enReqCommitTeam, R"({"rc":52428})", kReqStatFormError, "formerror"},
        {enReqGetnetServerURL, "", kReqStatFormError, "formerror"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        answer(row.kind, row.reply);
        EXPECT_EQ(game->getReqStatus(), row.status);
        EXPECT_EQ(game->getErrMsg(), row.errorText);
    }
    EXPECT_EQ(game->getServerNow(), 1000);
}

TEST_F(ReplyDispatchTest, KeepsMasterDataOnlyFromAcceptedReplies) {
    answer(enReqGetAllCard, R"({"rc":0,"user_cards":{"1":{}}})");
    answer(enReqGetAllCard, R"({"rc":100,"msg":"busy"})");
    answer(enReqGetAllCard, R"({"rc":0,"user_cards":{"2":{})");
    EXPECT_EQ(game->getAllCardDic()["user_cards"].members().front().key, "1");

    // Other kinds keep a refusal, since their readers look at its code.
    answer(enReqGetNormalEnemy, R"({"rc":702})");
    EXPECT_EQ(game->getNormalEnemyDic()["rc"].asInt(), kRcMaintenance);
    answer(enReqGetNormalEnemy, R"({"rc":0,"enemy":[)");
    EXPECT_EQ(game->getNormalEnemyDic()["rc"].asInt(), kRcMaintenance);
}

TEST_F(ReplyDispatchTest, KeepsTheCoinsOfPaymentsThatTellThem) {
    answer(enReqCommitTeam, R"({"user_info":{"coin":10}})");
    const struct {
        enReqType kind;
        const char* reply;
        int coins;
        const char* errorText;
    } rows[] = {
        {enReqPay, R"({"rc":0,"status":1,"coin":50})", 50, "购买成功"},
        {enReqPay, R"({"rc":0,"status":1,"coin":60,"msg":"done"})", 60, "done"},
        {enReqPay, R"({"rc":0,"status":0,"coin":70})", 60, "购买失败"},
        {enReqPayStatus, R"({"rc":0})", 60, "formerror"},
        {enReqPayStatus, R"({"rc":0,"coin":"80"})", 60, "formerror"},
        {enReqPayStatus, R"({"rc":7,"coin":80})", 80, ""},
        {enReqNotifyPaySuccess, R"({"rc":0,"status":0,"coin":90})", 80, "formerror"},
        {enReqNotifyPaySuccess, R"({"rc":0,"status":1,"coin":90})", 90, "formerror"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        answer(row.kind, row.reply);
        EXPECT_EQ(game->getUsrInfoDic()["coin"].asInt(), row.coins);
        EXPECT_EQ(game->getErrMsg(), row.errorText);
    }
}

TEST_F(ReplyDispatchTest, KeepsWhatSomeKindsCarryBesidesTheirDictionary) {
    answer(enReqOrder, R"({"order":"O7"})");
    EXPECT_EQ(game->getOrderString(), "O7");
    answer(enReqTenpayOrder, R"({"token":"T8"})");
    EXPECT_EQ(game->getOrderString(), "T8");
    answer(enReqWeiboBack, R"({"msg":"shared"})");
    EXPECT_EQ(game->getWeiboBackStr(), "shared");

    answer(enReqEndDgNml, R"({"lv_up_coin":1})");
    answer(enReqEndDgSpecial, R"({"lv_up_coin":2})");
    EXPECT_EQ(game->getTrophiesDic()["lv_up_coin"].asInt(), 2);
    answer(enReqPropShopconsumeReward, R"({"k":1})");
    EXPECT_TRUE(game->getActiveCodeDic().empty());
    EXPECT_EQ(game->getconsumeRewardPropShop()["k"].asInt(), 1);
}

TEST_F(ReplyDispatchTest, TakesTheServerAddressWithoutTrailingSpaceAndRefusesAnythingElse) {
    const struct {
        const char* reply;
        const char* baseUrl;
    } rows[] = {
        {"http://game.example\n", "http://game.example"},
        {"HTTPS://game.example:8080/a \r\n\t", "HTTPS://game.example:8080/a"},
        {"", nullptr},
        {"\n", nullptr},
        {R"({"rc":100,"msg":"closed"})", nullptr},
        {"game.example", nullptr},
        {"ftp://game.example", nullptr},
        {"http://", nullptr},
        {"http:///path", nullptr},
        {"http://game.example/a b", nullptr},
        {" http://game.example", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        game->Setnet("http://before");
        server.on("ServerUrl.php", row.reply);
        EXPECT_EQ(game->GetnetServerURL(), row.baseUrl != nullptr);
        EXPECT_EQ(game->getReqStatus(), row.baseUrl ? kReqStatOk : kReqStatFormError);
        EXPECT_EQ(game->Getnet(), std::string(row.baseUrl ? row.baseUrl : "http://before") + "/Web/Api/api.php?");
        EXPECT_EQ(game->getErrMsg(), "formerror");
    }
}

TEST_F(ReplyDispatchTest, SendsTheUidBackAsTheServerWroteIt) {
    const struct {
        const char* uid;
        const char* sent;
    } rows[] = {
        {"77", "77"},
        {"2147483648", "2147483648"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-12", "-12"},
        {"1e3", "1e3"},
        {R"("u7")", "u7"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.uid);
        server.on("Scene.init", std::string(R"({"rc":0,"user_info":{"gold":1, "uid" : )") + row.uid + "}}");
        game->loginRequest();
        EXPECT_EQ(game->getuserid(), row.sent);
        server.takeRequests();
        game->reviveRequest();
        EXPECT_EQ(onlyRequest().pairs(), std::string("uid=") + row.sent + "&session=S1&version=2.00&");
    }
}

TEST_F(ReplyDispatchTest, FollowsTheTutorialThroughTheUserInfo) {
    answer(enReqEnterDg, R"({"steps_info":[]})");
    EXPECT_TRUE(game->getEnterDgDic()["steps_info"].empty());

    answer(enReqCommitTeam, R"({"user_info":{"newbie":true,"newbie_step":2}})");
    EXPECT_EQ(game->getEnterDgDic()["steps_info"].size(), 5);
    EXPECT_EQ(game->getEnterDgDic()["steps_info"].at(0)["monsters"].size(), 1);
    EXPECT_TRUE(game->m_bUsrInfoUpdated);
    answer(enReqCommitTeam, R"({"user_info":{"newbie":true,"newbie_step":3}})");
    EXPECT_EQ(game->getEnterDgDic()["steps_info"].at(0)["monsters"].size(), 3);
    EXPECT_EQ(game->getEnterDgDic()["steps_info"].at(2)["monsters"].at(0)["drop_cid"].asView(), "49_card");

    game->m_bUsrInfoUpdated = false;
    answer(enReqCommitTeam, R"({"rc":0})");
    EXPECT_FALSE(game->m_bUsrInfoUpdated);
    EXPECT_TRUE(game->getIsNewbie());
}

TEST_F(ReplyDispatchTest, LogsNeitherPaymentNorSessionReplies) {
    std::vector<std::string> lines;
    engine::setLog(engine::LogPriority::Debug,
                   [&](engine::LogPriority, std::string_view, std::string_view line) { lines.emplace_back(line); });
    server.on("User.getSession", R"({"rc":0,"session":"SECRET-SESSION"})");
    game->reqSessionid();
    answer(enReqPay, R"({"rc":0,"status":1,"coin":5,"receipt":"SECRET-RECEIPT"})");
    answer(enReqNotifyPaySuccess, R"({"rc":0,"receipt":"SECRET-RECEIPT"})");
    game->reviveRequest();
    engine::setLog(engine::LogPriority::Silent);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(ReplyDispatchTest, ResetsTheAccountAndKeepsTheRest) {
    server.on("Scene.init", R"({"rc":0,"user_info":{"uid":"77"}})");
    game->loginRequest();
    answer(enReqGetnetServerURL1, R"({"servers":[{"notice":"n"}]})");
    answer(enReqCommitTeam, R"({"rc":100,"msg":"x"})");
    game->reset();
    EXPECT_EQ(game->getReqStatus(), kReqStatOk);
    EXPECT_TRUE(game->getLoginDic().empty());
    EXPECT_EQ(game->getuserid(), "");
    EXPECT_EQ(game->getNoticeStr(), "n");
    EXPECT_EQ(game->getLanguageValue("sureTip"), "确定");
    server.takeRequests();
    game->reviveRequest();
    EXPECT_EQ(server.takeRequests().size(), 2u);
}

} // namespace

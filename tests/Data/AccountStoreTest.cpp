/*
 * Feeds the account store with answers from a fake server and checks what its getters make of
 * them: texts cut to length, numbers narrowed to their fields, lists, flags and defaults. Most
 * tests register an answer, make the request that fetches it and then read a getter, in that
 * order. Much of what is checked is which values survive a later answer that lacks them and which
 * fall back. The saved battle progress and the shared store instance are tested at the end with an
 * engine of their own instead of the fixture.
 */
#include "tests/Data/StoreFixture.h"

#include "Data/Interrupt.h"
#include "Data/StoreListener.h"
#include "JNIProxy/JNIProxy.h"
#include "engine/Audio.h"
#include "engine/Files.h"

namespace {

class AccountStoreTest : public StoreFixture {};

TEST_F(AccountStoreTest, ReadsThePlayerAndCountsStaminaOnTheDevice) {
    // Before the first login there is no player, and the countdown reads 0 instead of failing.
    EXPECT_FALSE(store.getUsrInfo());
    EXPECT_EQ(store.getCountDownTime(), 0);
    // The values are chosen to pass the limits of their fields: a name of 120 bytes is kept to 99,
    // stamina 70000 wraps to 70000 - 65536 = 4464, and country 257 wraps to 257 - 256 = 1. The
    // leading number of "12_card" becomes the card id.
    login(R"({"rc":0,"server_now":1000,"user_info":{"username":")" + std::string(120, 'n') +
          R"(","uid":"77","gold":-1,"stamina":70000,"stamina_upd_time":1300,"country":257,
              "leader_card":{"cid":"12_card","lv":3},"first_charge":1}})");
    const std::optional<CUserInfo> player = store.getUsrInfo();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->username.size(), 99u);
    EXPECT_EQ(player->gold, -1);
    EXPECT_EQ(player->stamina, 70000 % 65536);
    EXPECT_EQ(player->country, 1);
    EXPECT_EQ(player->leaderCid, 12);
    EXPECT_TRUE(player->first_charge);
    EXPECT_EQ(store.getLocalStamina(), 70000 % 65536);
    // The stamina counted on the device has its own value: reading the player again must not put
    // the answer's 4464 back over it.
    store.setLocalStamina(5);
    store.getUsrInfo();
    EXPECT_EQ(store.getLocalStamina(), 5);
    // The countdown is the stamina's update time less the server's time: 1300 - 1000 = 300.
    EXPECT_EQ(store.getCountDownTime(), 300);
    EXPECT_EQ(store.getUserid(), "77");
}

TEST_F(AccountStoreTest, ReadsTheCommonConfiguration) {
    configure(R"({"rc":0,"common":{"gacha_cost_coin":5,"gacha_cost_pt":200,"help":"h1","revive_coin":70000}})");
    CommonInfo common = store.getCommonInfo();
    // The answer names no weapon costs; the weapon fields take the values of gacha_cost_coin and
    // gacha_cost_pt.
    EXPECT_EQ(common.weapon_cost_coin, 5);
    EXPECT_EQ(common.weapon_cost_pt, 200);
    EXPECT_EQ(common.revive_coin, 70000 % 65536);
    // This configuration has neither the help text nor the costs. The text is kept from the one
    // before, while the cost falls back to 0.
    configure(R"({"rc":0,"common":{"aboutus":"a"}})");
    common = store.getCommonInfo();
    EXPECT_EQ(common.help, "h1");
    EXPECT_EQ(common.gacha_cost_coin, 0);
    EXPECT_EQ(store.getUrlDepDevice("notice"), server.url() + "/Web/Api/api.php?static/html/1_notice");
}

TEST_F(AccountStoreTest, ReadsSingleAndMultipleDraws) {
    login(R"({"rc":0})");
    // A single draw comes as one object, not a list. The count of 7 below is the number of its
    // members: ucid, is_first and the five letters.
    answer("Card.drawCard", R"({"rc":0,"new_card":{"ucid":"u1","is_first":257,"a":1,"b":1,"c":1,"d":1,"e":1}})",
           [&] { store.chargeGachaRequest(1); });
    EXPECT_EQ(store.getGachaDicNums(), 7);
    EXPECT_EQ(store.getGachaRet(1)->is_first, 1);
    EXPECT_TRUE(store.getParyInfo().empty());

    std::string ten = R"({"rc":0,"new_card":[)";
    for (int i = 0; i < 10; ++i)
        ten += std::string(i ? "," : "") + R"({"ucid":"c)" + std::to_string(i) + "\"}";
    answer("Card.drawCard", ten + "]}", [&] { store.chargeGachaRequest(10); });
    // Results are counted from 1, so 10 gives the last card, "c9", and 2 gives "c1".
    EXPECT_EQ(store.getGachaRet(10)->ucid, "c9");
    EXPECT_EQ(store.getParyInfo().size(), 10u);
    EXPECT_EQ(store.getGachaRet(2)->ucid, "c1");
    // Weapon results are kept apart from card results, so ten drawn cards leave this one empty.
    EXPECT_FALSE(store.getWeaponRet(1));

    answer("Card.drawCard", R"({"rc":0,"new_card":[{"ucid":"a"},{"ucid":"b"}]})", [&] { store.freeWeaponRequest(2); });
    // Asking for a third result of two gives an empty value.
    EXPECT_FALSE(store.getWeaponRet(3));
    EXPECT_EQ(store.getParyInfo().size(), 2u);
    EXPECT_TRUE(store.needToReqCollection());
}

TEST_F(AccountStoreTest, QueuesPurchasesUntilTheirConfirmationSucceeds) {
    engine::settings().setInt("realmIndex", 2);
    // With an empty queue the call reports success and sends nothing.
    EXPECT_TRUE(store.sendPaySuccessInfo());
    EXPECT_TRUE(server.takeRequests().empty());
    store.addPurchaseValidItem("O1", 4);
    store.addPurchaseValidItem("O2", 5);
    // Sending does not take a purchase off the queue, so both calls confirm O1.
    store.sendPaySuccessInfo();
    store.sendPaySuccessInfo();
    // The oldest purchase is confirmed each time, with the realm it was made in, while no answer has settled it.
    std::vector<std::string> confirmations;
    for (const FakeServer::Received& request : server.takeRequests())
        if (request.target.find("charge_result") != std::string::npos)
            confirmations.push_back(request.pairs());
    // Two equal confirmations are expected. The 4 given with O1 goes out as gid=5, and the stored
    // realm index as serverId=2.
    EXPECT_EQ(confirmations,
              std::vector<std::string>(
                  2, "method=Payment.appStoreBuy&orderId=O1&gid=5&serverId=2&session=S1&uid=&session=S1&"));
    EXPECT_TRUE(store.isPaying());
    // Finishing the payment drops O1 from the queue, so the next confirmation names O2.
    store.finishPayment();
    store.sendPaySuccessInfo();
    EXPECT_NE(lastPairs().find("orderId=O2"), std::string::npos);
    store.reviveRequest();
    EXPECT_FALSE(store.isPaying());
}

TEST_F(AccountStoreTest, StartsWithTheDefaultShopAgainAfterAReset) {
    // A price is taken for goods the shop lists; an unknown id is refused.
    EXPECT_FALSE(store.setShopItemPrice("goods99", "1"));
    EXPECT_TRUE(store.setShopItemPrice("goods06", "6.00"));
    store.setDefaultRangeType(enCardRangeType_Lock);
    store.setComeBackTime(9);
    store.setNeedToReqHelper(false);
    store.collectionRequest();
    // Both flags must be down before the reset, or finding them up afterwards would prove nothing.
    ASSERT_FALSE(store.needToReqHelper());
    ASSERT_FALSE(store.needToReqCollection());
    store.reset();
    const std::vector<CShopItem> shop = store.getShopDic();
    ASSERT_EQ(shop.size(), 6u);
    EXPECT_EQ(shop[0].goodsId, "goods06");
    EXPECT_EQ(shop[0].price, "0.01");
    EXPECT_EQ(store.getDefaultRangeType(), enCardRangeType_GetTime);
    EXPECT_EQ(store.getComeBackTime(), -1);
    EXPECT_TRUE(store.needToReqHelper());
    EXPECT_TRUE(store.needToReqCollection());
}

TEST_F(AccountStoreTest, LoadsTheSwitchesAndShowsTheConnectingDialog) {
    // The first load on a fresh device turns the music on and notes that the game has been played.
    store.getMusicSound();
    EXPECT_TRUE(store.getMusicValue());
    EXPECT_TRUE(engine::settings().getBool("isPlayedGame"));
    store.setMusicValue(false);
    // Loading again must bring back the stored choice, not the default. Music and sound are
    // separate switches.
    store.getMusicSound();
    EXPECT_FALSE(store.getMusicValue());
    EXPECT_TRUE(store.getSoundValue());

    // Final, and never deleted through the base, whose destructor is protected.
    struct Listener final : StoreListener { // NOLINT(cppcoreguidelines-virtual-class-destructor)
        int getBackMusic() const override { return 0; }
        void showConnectDialog(bool show) override { shown.push_back(show); }
        void updateUsrInf() override { ++redraws; }
        std::vector<bool> shown;
        int redraws = 0;
    } listener;
    store.setListener(&listener);
    store.cfgRequest();
    // One request reports twice: the dialog is shown when it starts and hidden when it is done.
    EXPECT_EQ(listener.shown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(store.getWeiboBackStr());
    EXPECT_EQ(listener.redraws, 1);
    // The store outlives this local listener, so the pointer has to be taken back before the test
    // returns.
    store.setListener(nullptr);
}

TEST_F(AccountStoreTest, ReadsRewardsAndNotices) {
    configure(R"({"rc":0,"help_reward":{"friendTimes":2,"otherPoint":5}})");
    // An answer without a "reward" part gives no reward info, even though the login days are
    // there.
    answer("Activity.getLoginReward", R"({"rc":0,"user_info":{"login_days":3}})", [&] { store.getLoginReward(); });
    EXPECT_FALSE(store.getLoginRewardInfo());
    answer("Activity.getLoginReward", R"({"rc":0,"user_info":{"login_days":3},"reward":{"prizeCoin":9}})",
           [&] { store.getLoginReward(); });
    // This number comes from the configuration's help_reward, not from the login answer, so the
    // configuration has to be loaded first.
    EXPECT_EQ(store.getLoginRewardInfo()->friendTimes, 2);
    answer("Activity.getLoginReward", R"({"rc":0,"user_info":{"login_days":4},"reward":{"prizeCoin":1}})",
           [&] { store.getLoginReward2(); });
    const CLoginRewardInfo second = *store.getLoginRewardInfo2();
    EXPECT_EQ(second.prizeCoin, 1);
    EXPECT_EQ(second.otherPoint, 5);

    login(R"({"rc":0,"invite/d_award":"3","invite_code_reward":{"info":{"fid":8,"coin":2},"times":1}})");
    InviteReward invite = store.InviteCodeReward();
    EXPECT_TRUE(invite.hasAward);
    EXPECT_TRUE(invite.hasInviter);
    EXPECT_EQ(store.getNoticeInviteAward(), "3");
    // A login answer without invitation data clears both flags of the earlier one.
    login(R"({"rc":0})");
    invite = store.InviteCodeReward();
    EXPECT_FALSE(invite.hasAward || invite.hasInviter);

    answer("Activity.useActiveCode", R"({"rc":0,"reward":{"level":1,"cardId":"12_card","coin":3}})",
           [&] { store.getActiveCodeRequest("C"); });
    EXPECT_EQ(store.GetActiveCodeReward().cardId, 12);
    // Clearing sets the level back to 0 but leaves the card id, so a card id alone does not tell
    // that a reward is waiting.
    store.ClearActiveCodeReward();
    const ActiveCode cleared = store.GetActiveCodeReward();
    EXPECT_EQ(cleared.level, 0);
    EXPECT_EQ(cleared.cardId, 12);
    // The code of a refused request is kept as well, so that the caller can see why there is no
    // reward.
    answer("Activity.useActiveCode", R"({"rc":213})", [&] { store.getActiveCodeRequest("C"); });
    EXPECT_EQ(store.GetActiveCodeReward().rc, 213);

    answer("Activity.getActivity&type=2", R"({"rc":0,"activity_consume":[{"id":1,"desc":"d","prizeCard":"5_card"}]})",
           [&] { store.getPropShop(); });
    // The text does not come from the answer, whose desc is "d": the item with id 1 gets the
    // store's own wording.
    EXPECT_EQ(store.GetCPropShop()[0].desc, "统御令（4小时）：4小时内增加统御力20点");
    // An answer without the list leaves the prop shop as it was, so the one item from before is
    // still there.
    server.on("Activity.getActivity&type=2", R"({"rc":0})");
    store.getPropShop();
    EXPECT_EQ(store.GetCPropShop().size(), 1u);
    store.getActivityLiBao();
    EXPECT_TRUE(store.GetActivityConsume().empty());

    answer("Card.noticeMsg", R"({"rc":0,"msgList":[{"cardId":"5_card","nickName":"a"},{"cardId":"6_card"}]})",
           [&] { store.reqSthStartHero(); });
    // Reading the notices adds the answer's messages to the list once more: two calls with two
    // messages give 4 entries.
    store.GetCardNotice();
    EXPECT_EQ(store.GetCardNotice().size(), 4u);
}

TEST_F(AccountStoreTest, TellsWhetherTheActivityRewardIsFromAnEarlierDay) {
    EXPECT_FALSE(store.getActivitydate());
    answer("Activity.getActivity&type=1", R"({"rc":0})", [&] { store.getActivity(); });
    // An answer without any activity counts as an earlier day, unlike having no answer at all.
    EXPECT_TRUE(store.getActivitydate());
    constexpr std::int64_t kDay = std::int64_t{24} * 3600;
    for (const auto& [moment, earlier] :
         {std::pair{TestEngine::kStartTime - kDay, true}, std::pair{TestEngine::kStartTime, false}}) {
        answer("Activity.getActivity&type=1",
               R"({"rc":0,"activitys":{"1":{"rewardTime":)" + std::to_string(moment) + "}}}",
               [&] { store.getActivity(); });
        EXPECT_EQ(store.getActivitydate(), earlier);
    }
}

TEST_F(AccountStoreTest, HoldsTheLoginNoticesUntilForced) {
    answer("Activity.getLoginNotice", R"({"rc":0,"web":[{"type":1,"data":"d1","title":"t1"}]})",
           [&] { store.noticRequest(); });
    EXPECT_EQ(store.getWebInfoArr(false)[0].data, "d1");
    answer("Activity.getLoginNotice", R"({"rc":0,"web":[{"data":"d2"},{"data":"d3"}]})", [&] { store.noticRequest(); });
    // The newer answer holds two notices, but an unforced read keeps giving the list it gave
    // first. Passing true takes the new one.
    EXPECT_EQ(store.getWebInfoArr(false).size(), 1u);
    EXPECT_EQ(store.getWebInfoArr(true).size(), 2u);

    configure(R"({"rc":0,"dungeon":{"push_list":[{"time":5,"msg":")" + std::string(1500, 'm') + R"("}]}})");
    const std::vector<PushInfo> pushes = store.getPushInfo();
    ASSERT_EQ(pushes.size(), 1u);
    // The message of 1500 bytes is cut to 999.
    EXPECT_EQ(pushes[0].msg.size(), 999u);
    EXPECT_EQ(pushes[0].time, 5);
}

TEST_F(AccountStoreTest, PointsTheGameAtTheChosenRealm) {
    server.on("ServerUrl1.php", R"({"servers":[{"notice":"a"},{"notice":"b"},{"url":"http://x","notice":"c"}]})");
    store.reqRealmInfo();
    EXPECT_EQ(store.getNoticeString(), "a");
    engine::settings().setInt("realmIndex", 2);
    // The realm index picks from the list counted from 0, so 2 is the third realm. An index of 3
    // is past the end and gives an empty text.
    EXPECT_EQ(store.getNoticeString(), "c");
    engine::settings().setInt("realmIndex", 3);
    EXPECT_EQ(store.getNoticeString(), "");
    // Setnet() takes the bare address of a realm; the path of the interface is added to it.
    store.Setnet(store.getRealms()["servers"].at(2)["url"].asText());
    EXPECT_EQ(store.Getnet(), "http://x/Web/Api/api.php?");
}

TEST(BattleProgress, StoresTheRunAndReadsItBackAtStart) {
    TestEngine engine;
    Interrupt progress;
    CFriendHelpInfo helper;
    helper.fid = "F1";
    helper.leaderCid = 12;
    progress.setPostBody("normal", "3", "123456789012", helper);
    // Despite its name this call sets the flag, which is read back below as m_bInter.
    progress.isInterruot(true);
    progress.setICurStep(2);
    // A second object is loaded, so the values below can only come from storage and not from the
    // first object's memory.
    Interrupt loaded;
    loaded.init();
    EXPECT_TRUE(loaded.m_bInter);
    // The room id of 12 characters is kept to its first 9.
    EXPECT_EQ(loaded.m_szRoomId, "123456789");
    EXPECT_EQ(loaded.m_iCurStep, 2);
    EXPECT_EQ(loaded.m_pHelperInfo.fid, "F1");
    EXPECT_EQ(loaded.m_pHelperInfo.leaderCid, 12);
}

} // namespace

namespace {

TEST(StoreInstance, RestartsTheTrackAfterAPlatformCommand) {
    TestEngine engine;
    // The file carries the name of the track expected for the listener's answer of 5.
    engine::writeFileAtomically(engine.folder.path("bossbattle.mp3"), "track");
    setServerSettings({});
    CGameData* store = CGameData::Inst();
    EXPECT_EQ(CGameData::Inst(), store);
    // Final, and never deleted through the base, whose destructor is protected.
    struct Listener final : StoreListener { // NOLINT(cppcoreguidelines-virtual-class-destructor)
        int getBackMusic() const override { return 5; }
        void showConnectDialog(bool) override {}
        void updateUsrInf() override {}
    } listener;
    store->setListener(&listener);
    store->getMusicSound();
    // The pending command is handled by the next Inst() call, which sets the mark back to 0 and
    // starts the track the listener names.
    JNIProxy::inMm = 1;
    CGameData::Inst();
    EXPECT_EQ(JNIProxy::inMm, 0);
    EXPECT_EQ(engine::audio().playingMusic(), "bossbattle.mp3");

    // Stopping first matters: otherwise the track from above would still be playing. With the
    // music off the mark is still set back, but nothing starts.
    engine::audio().stopMusic();
    store->setMusicValue(false);
    JNIProxy::inMm = 1;
    CGameData::Inst();
    EXPECT_EQ(JNIProxy::inMm, 0);
    EXPECT_FALSE(engine::audio().playingMusic());
    // The shared store lives on after this test, while the listener is a local variable.
    store->setListener(nullptr);
}

} // namespace

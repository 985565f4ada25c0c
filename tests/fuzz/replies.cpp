/*
 * Plays a fuzz input as a short session between the game's data store and its server. It defines
 * the two transfer functions itself, and both answer from one shared string, so a request made
 * through the store receives bytes of the input. Each step fills that string, calls one request
 * from a table and then reads the records back. The store lives for one input and is kept across
 * its steps, so a reply can meet what earlier replies left behind. No result is compared: a run
 * passes when no call crashes or trips a check.
 */
#include "Data/CGameData.h"
#include "Data/Protocol/Transport.h"
#include "Data/ServerSettings.h"
#include "engine/Log.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// The fuzzer stands in for the network: every transfer gets the reply of the step being played.
namespace {
// Must be set before a request is called, as the transfer functions copy it at that moment. A
// request that makes several transfers gets the same text for each. It outlives an input, but
// every step that calls a request overwrites it first.
std::string g_reply;
} // namespace

// Stands outside the unnamed namespace so that it has external linkage and the store's code can
// link to it. The optional always holds a value: an input can play an empty reply, but not an
// absent one.
std::optional<std::string> httpPost(const std::string&, const std::string&, const TransferLimits&) {
    return g_reply;
}

std::optional<std::string> httpGet(const std::string&) {
    return g_reply;
}

namespace {

using Request = void (*)(CGameData&);

// What the screens ask for; a step's first byte picks one.
constexpr Request kRequests[] = {
    [](CGameData& store) { store.cfgRequest(); },
    [](CGameData& store) { store.requestIndex(); },
    [](CGameData& store) { store.requestIndex("code"); },
    [](CGameData& store) { store.requestTemporaryCredential(); },
    [](CGameData& store) { store.requestInfo(); },
    [](CGameData& store) { store.loginRequest(); },
    [](CGameData& store) { store.checkInviteCodeRequest("code"); },
    [](CGameData& store) { store.GetnetServerURL(); },
    [](CGameData& store) { store.reqRealmInfo(); },
    [](CGameData& store) { store.reqLanVersion(); },
    [](CGameData& store) { store.requestLanguageBag(); },
    [](CGameData& store) { store.newbieRequest(1, 1, "1", "name"); },
    [](CGameData& store) { store.allCardRequest(); },
    [](CGameData& store) { store.collectionRequest(); },
    [](CGameData& store) {
        // The commit takes no arguments, so the team has to be put in the store before it.
        store.setTeamInfo(0, "1");
        store.commitTeamRequest();
    },
    [](CGameData& store) {
        // The request takes no arguments either; what it works on is queued in the store first.
        // Both slots are filled anew here, so an earlier step's queue does not decide what they
        // hold.
        store.setCombineQueue(0, "1");
        store.setCombineQueue(1, "2");
        store.powerUpRequest();
    },
    [](CGameData& store) {
        store.setCombineQueue(0, "1");
        store.setCombineQueue(1, "2");
        store.SkillUpRequest();
    },
    [](CGameData& store) {
        // Only slot 0 is set. Slot 1 is not touched here, so an earlier step of the same input may
        // have a say in it.
        store.setCombineQueue(0, "1");
        store.evolutionRequest();
    },
    [](CGameData& store) {
        store.setCombineQueue(1, "2");
        store.sellRequest();
    },
    [](CGameData& store) { store.frdRequest(); },
    [](CGameData& store) { store.enterDgRequest("normal", "1", "1", "f", "friend"); },
    [](CGameData& store) { store.enterDgRequest("special", "2", "3", "f", "stranger"); },
    [](CGameData& store) { store.dgEndRequest("normal", "1", "1"); },
    [](CGameData& store) { store.dgEndRequest("weekly", "1", "2", "damages"); },
    [](CGameData& store) { store.reqRoomInfo(); },
    [](CGameData& store) { store.reviveRequest(); },
    [](CGameData& store) { store.friendListRequest(); },
    [](CGameData& store) { store.reqlistRequest(); },
    [](CGameData& store) { store.schFriendRequest("x"); },
    [](CGameData& store) { store.addFriendRequest("x"); },
    [](CGameData& store) { store.acceptRequest("x"); },
    [](CGameData& store) { store.delFriendRequest("x"); },
    [](CGameData& store) { store.reqConsumInfo(); },
    [](CGameData& store) { store.freeGachaRequest(1); },
    [](CGameData& store) { store.chargeGachaRequest(10); },
    [](CGameData& store) { store.freeWeaponRequest(1); },
    [](CGameData& store) { store.chargeWeaponRequest(10); },
    [](CGameData& store) { store.freeDrawSuperCardRequest(); },
    [](CGameData& store) { store.getShopRequest(); },
    [](CGameData& store) { store.packExtendRequest(); },
    [](CGameData& store) { store.recoverStaminaRequest(); },
    [](CGameData& store) { store.buyGetOrder(1, "1"); },
    [](CGameData& store) { store.getPayStatus(1, 1); },
    [](CGameData& store) { store.notifyPaySuccess("order", 1); },
    [](CGameData& store) { store.getLoginReward(); },
    [](CGameData& store) { store.getLoginReward2(); },
    [](CGameData& store) { store.getActiveCodeRequest("c"); },
    [](CGameData& store) { store.getActivity(); },
    [](CGameData& store) { store.getActivityLiBao(); },
    [](CGameData& store) { store.getPropShop(); },
    [](CGameData& store) { store.ActivityconsumeReward(1); },
    [](CGameData& store) { store.PropShopconsumeReward(1); },
    [](CGameData& store) { store.getUserActivity(); },
    [](CGameData& store) { store.reqSthStartHero(); },
    [](CGameData& store) { store.noticRequest(); },
    [](CGameData& store) { store.getNormalEnemy(); },
    [](CGameData& store) { store.getNormalEnemyNew(); },
    [](CGameData& store) { store.BuyNormalTimes(); },
    [](CGameData& store) { store.getNormalRank(); },
    [](CGameData& store) { store.getBenefitExchg(); },
    [](CGameData& store) { store.setBenefitExchg(1, 1); },
    [](CGameData& store) { store.ReqPvplayer("t", 1); },
    [](CGameData& store) { store.reqhudongreward(); },
    [](CGameData& store) { store.gethudongreward(1); },
    [](CGameData& store) { store.reqRankCharts(1); },
    [](CGameData& store) { store.reqRankCharts(2); },
    [](CGameData& store) { store.reqCloseTransaction(); },
    [](CGameData& store) { store.refuseRequest("x"); },
    [](CGameData& store) { store.packFrExtendRequest(); },
    [](CGameData& store) { store.reqWeiboBackRequest(); },
    [](CGameData& store) { store.freeDrawSuperWeaponRequest(); },
    [](CGameData& store) { store.ActivityconsumeRewardXin(1); },
    [](CGameData& store) { store.notifyGooglePaySuccess("order", 1); },
    [](CGameData& store) { store.notifyEarnPoint("order", "1"); },
    [](CGameData& store) { store.notifyMyCardSuccess(); },
    [](CGameData& store) { store.reqGetUCID("sid"); },
    [](CGameData& store) { store.reqPayForBaoRuan("10", "1", "2", "3", "4"); },
    [](CGameData& store) { store.getTZPayforRequest(); },
    [](CGameData& store) { store.newbieRequestPwUp(); },
    [](CGameData& store) { store.requestALanguageBag(); },
    [](CGameData& store) { store.sendPaySuccessInfo(); },
};
// Taken from the table, so the choice of a request follows when rows are added. With the 81 rows
// here, byte 65 picks index 65. Index 0 cannot be picked by byte 0, which parts steps, but bytes
// 81, 162 and 243 reach it. Adding or moving rows changes which requests a saved input plays.
constexpr std::size_t kRequestCount = std::size(kRequests);

// Every record that the screens build from the replies held.
void readEverything(CGameData& store) {
    // The results are dropped, since the reading itself is what is tried. All readers run after
    // any request, so each has to cope with a record that no reply has filled yet.
    store.getUsrInfo();
    store.getCommonInfo();
    store.getUserCards(true);
    store.getUserCardsWithType(enCardRangeType_Property);
    store.getUsrCardInfByUcid("1");
    // Two low ids and a distant one, so that the lookup is tried at both ends whatever cards the
    // reply listed.
    for (const std::uint16_t cid : {1, 2, 9999})
        store.getCardBaseInfByCid(cid);
    store.getExpByType('a', 1);
    store.getExpByType('c', 99);
    store.GetSkillInfo(1);
    store.GetSkillCardInfo(1);
    store.GetSkillValue("1", 1);
    store.getTeamInfo();
    store.getTeamCost();
    store.getCollection();
    store.getTrophies();
    store.getNewTrophies();
    store.getLvlUpCoin();
    store.getPwUpSucType();
    store.getSkUpSucType();
    store.getNmlDgInfo();
    store.getSpecialDgInfo();
    store.getDgFloorStatus("normal", 1);
    store.getDgStatus();
    store.getDgStepInfo(true);
    store.isFirstPass();
    store.getFriendHelpArr(true);
    // Picks the first helper even when the list just read came out empty, so that the two reads
    // below also run with nothing to select.
    store.setSelectedHelper(0);
    store.getSelectedHelperInfo();
    store.getHelperCardInfo();
    store.getFriendList();
    store.getMaxFriendNum();
    store.getCurFriendNum();
    store.getInvitersInf();
    store.getSchUsrInf();
    // 1 and 10 are the same numbers that the table passes to the gacha requests.
    store.getGachaRet(1);
    store.getGachaRet(10);
    store.getWeaponRet(10);
    store.getParyInfo();
    store.getGachaDicNums();
    store.getShopDic();
    store.getOrderString();
    store.getWeiboBackStr();
    store.getLoginRewardInfo();
    store.getLoginRewardInfo2();
    store.InviteCodeReward();
    store.GetActiveCodeReward();
    store.GetActivityConsume();
    store.GetActivityConsumeXin();
    store.getActivitydate();
    store.GetCPropShop();
    store.getActivityDic("1");
    store.getWebInfoArr(true);
    store.getPushInfo();
    store.GetCardNotice();
    store.getNoticeString();
    store.getNoticeInviteAward();
    store.getNoticeGiftString();
    store.getLendInfo();
    store.GetNormalEnemyInfo();
    store.getmypvpinfo();
    store.GetNormalRankDic();
    store.GetFulishopInfo();
    store.GetFuliInfo();
    store.GetPVPLayerInfo();
    store.GetPvpRoundRecord();
    store.GetPvpReward();
    store.GetHudongRewardList();
    store.GetHudongInfo();
    store.GetUserRank(1);
    store.GetUserRank(2);
    store.getPayForBaoRuanDic();
    store.getTZPayforDic();
    store.getGachaDics();
    store.getCurAvailDiamond();
    store.getStoreStatus();
}

// A run of at most this many requests; more adds little but time.
constexpr int kMaxSteps = 8;

} // namespace

// The input is a run of steps parted by zero bytes, which no reply can hold. A step's first byte picks the request
// and the rest is the server's reply to it. The records are read after each step.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and kept for the whole process, because setting it up for each
    // input would be slow. It comes before the store, which is made anew below.
    static TestEngine engine;
    // The comma expression runs the call once, as part of initialising a static, and the bool only
    // gives it somewhere to stand. The two transfer functions ignore the address they are given,
    // so it need not lead anywhere.
    static const bool configured = (setServerSettings({"http://127.0.0.1:9", "salt", "SIGNTEXT16BYTES!"}), true);
    // STONEGENERALS_VERBOSE turns the whole log on, its lines thrown away, so that every debug line's arguments are
    // read from the replies too.
    static const bool verbose = [] {
        // Only the variable's presence counts, so an empty value turns the log on too. It is read
        // once, at the first input.
        if (!std::getenv("STONEGENERALS_VERBOSE"))
            return false;
        engine::setLog(engine::LogPriority::Debug, [](engine::LogPriority, std::string_view, std::string_view) {});
        return true;
    }();
    (void)verbose;
    (void)configured;

    // New for each input, so that a failure can be repeated from its input alone, without those
    // that ran before it.
    CGameData store;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // Empty steps count towards the limit too: an input that opens with eight zero bytes ends
    // without a request.
    for (int step = 0; step < kMaxSteps && !rest.empty(); ++step) {
        // With no zero byte left, find gives npos, and the minimum turns that into the end of the
        // input.
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        const std::string_view piece = rest.substr(0, end);
        // Skips the zero byte as well, but not past the end, where remove_prefix is undefined. For
        // the five bytes A, a, b, 0, B the first step is "Aab" and four bytes go; the second is
        // "B", and the minimum of 2 and 1 removes just the last one.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Two zero bytes in a row, or one at the start, give an empty piece. It has no first byte
        // to pick a request, and substr(1) on it would throw.
        if (piece.empty())
            continue;
        // A piece of one byte is valid and gives an empty reply.
        g_reply.assign(piece.substr(1));
        // The cast makes a byte above 127 pick the same row whether or not char is signed: 255 %
        // 81 is 12, the request for all cards.
        kRequests[static_cast<unsigned char>(piece[0]) % kRequestCount](store);
        store.clearReqStat();
        // Reading after each step, not once at the end, also covers a record that a later reply
        // would replace.
        readEverything(store);
    }
    return 0;
}

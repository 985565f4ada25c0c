#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Digest.h"
#include "Data/Protocol/Request.h"
#include "engine/Numeric.h"
#include "engine/Settings.h"

namespace {

constexpr int kTenpayChannel = 33;

} // namespace

bool GameData::reqGetUCID(const std::string& sid) {
    return send({enReqUCIDWithSid,
                 inUrl("Payment.ucLogin"),
                 {"getUCIDWithSidPostBody", {escaped("sid", sid), kSession, kVersion}},
                 SessionRule::NotNeeded});
}

bool GameData::reqPayForBaoRuan(const std::string& price, const std::string& cardNum, const std::string& cardPwd,
                                const std::string& pmId, const std::string& pcId) {
    return send({enReqPayForBaoRuan,
                 inUrl("Payment.BRBuy"),
                 {"getPayForBaoRuanPostBody",
                  {kUid, escaped("price", price), escaped("cardNum", cardNum), escaped("cardPwd", cardPwd),
                   escaped("pmId", pmId), escaped("pcId", pcId), kSession, kVersion}}});
}

bool GameData::payRequest(const std::string& orderId, int index, int serverId) {
    // The server counts goods from 1, and is sent the session twice.
    return send({enReqPay,
                 inBody("Payment.appStoreBuy", "charge_result/?"),
                 {"getPayPostBody",
                  {escaped("orderId", orderId), number("gid", engine::saturatedSum(index, 1)),
                   number("serverId", serverId), kSession, kUid, kSession}}});
}

bool GameData::buyGetOrder(int channel, const std::string& gid) {
    const Body body{"getBuyGetOrderBody", {kUid, kSession, {"gid", gid}, {"num", "1"}}};
    if (channel == kTenpayChannel)
        return send({enReqTenpayOrder, inBody("Payment.tenPay"), body});
    return send({enReqOrder, inBody("Payment.getOrderId"), body});
}

bool GameData::getPayStatus(int /*channel*/, int /*gid*/) {
    return send({enReqPayStatus, inBody("Payment.getCoin"), {"getPayStatusBody", {kUid, kSession}}});
}

bool GameData::notifyPaySuccess(const std::string& orderId, int gid) {
    return send({enReqNotifyPaySuccess,
                 inBody("Payment.createWeiPaiOrder"),
                 {"getNotifyPaySuccessBody", {kUid, kSession, escaped("orderId", orderId), number("gid", gid)}}});
}

bool GameData::notifyGooglePaySuccess(const std::string& orderId, int gid) {
    return send({enReqNotifyPaySuccess,
                 inBody("Payment.googlePlayOrder"),
                 {"getNotifyGooglePaySuccessBody",
                  {kUid, kSession, escaped("orderId", orderId),
                   escaped("gOrderId", engine::settings().getString("gOrderId")), number("gid", gid)}}});
}

bool GameData::notifyEarnPoint(const std::string& order, const std::string& gid) {
    return send({enReqNotifyPaySuccess,
                 inBody("Payment.earnPoint"),
                 {"getNotifyEarnPointBody",
                  {kUid,
                   kSession,
                   escaped("order", order),
                   {"gid", gid},
                   {"sign", md5Hex(m_server.offerSignText + gid + order)}}}});
}

bool GameData::notifyMyCardSuccess() {
    return send({enReqNotifyPaySuccess,
                 inBody("Payment.MyCardCheckOrder"),
                 {"getNotifyMyCardSuccessBody", {kUid, kSession, escaped("orderId", m_orderString)}}});
}

std::string GameData::getTZPayfor() {
    // The body follows the method in the address itself.
    constexpr Route route = inUrl("Payment.IMoneyVerify&");
    clearReqStatus();
    renewMissingSession();
    return urlOf(route) + bodyOf(route, {"getTZPayforPostBody", {kUid, kSession}});
}

#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Request.h"

namespace {

constexpr int kWeiboLoginType = 2;

} // namespace

bool GameData::packExtendRequest() {
    return send({enReqPackExt, inUrl("Shop.expandCamp"), plainBody("getPackExtendPostBody")});
}

bool GameData::packFrExtendRequest() {
    return send({enReqPackExtFr, inUrl("Shop.expandFriend"), plainBody("getPackFrExtendPostBody")});
}

bool GameData::recoverStaminaRequest() {
    return send({enReqRecoverStamina, inUrl("Shop.recoverStamina"), plainBody("getRecoverStaminaPostBody")});
}

bool GameData::shopRequest() {
    return send({enReqShop,
                 inBody("main.get_shop", "api/?"),
                 {"getShopPostBody", {kPid, {"sessionid", {}, Pair::Source::Session}, kVersion}}});
}

bool GameData::weiboBackReq() {
    return send({enReqWeiboBack,
                 inBody("main.weibo_back", "api/?"),
                 {"getWeiboBackPostBody",
                  {kPid, kSession, kVersion, {"send_type", getLoginType() == kWeiboLoginType ? "0" : "1"}}},
                 SessionRule::Attempted});
}

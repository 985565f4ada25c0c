/*
 * Writes the requests for activities, rewards and notices down as data and runs them through send,
 * which returns true for an accepted reply. Some ask the same server method and differ in the
 * request kind, which decides where the reply is kept.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Request.h"

namespace {

// The type is part of the method text, so urlOf puts it into the address and the body stays the
// plain one.
constexpr Route kSpendingActivities = inUrl("Activity.getActivity&type=1");
constexpr Route kGiftPackActivities = inUrl("Activity.getActivity&type=2");

Body claimBody(const char* name, int id) {
    return {name, {kUid, kSession, number("actId", id), kVersion}};
}

// Carries no version pair, unlike plainBody. Login reward and user activity share it.
Body getLoginRewardPostBody() {
    return {"getLoginRewardPostBody", {kUid, kSession, {"type", "1"}}};
}

} // namespace

bool GameData::ActiveCodeRequest(const std::string& code) {
    return send({enReqActiveCode,
                 inUrl("Activity.useActiveCode"),
                 {"ActiveCodeRequestPostBody", {kUid, kSession, escaped("code", code), kVersion}}});
}

bool GameData::ActivityconsumeReward(int id) {
    return send(
        {enReqconsumeReward, inUrl("Activity.getFirstChargeReward"), claimBody("ActivityconsumeRewardPostBody", id)});
}

// Asks the same server method with the same pairs as PropShopconsumeReward; the kind keeps the two
// replies apart.
bool GameData::ActivityconsumeRewardXin(int id) {
    return send(
        {enReqconsumeRewardXin, inUrl("Activity.consumeReward"), claimBody("ActivityconsumeRewardPostBody", id)});
}

bool GameData::PropShopconsumeReward(int id) {
    return send(
        {enReqPropShopconsumeReward, inUrl("Activity.consumeReward"), claimBody("PropShopconsumeRewardPostBody", id)});
}

bool GameData::getActivity() {
    return send({enReqActivity, kSpendingActivities, plainBody("getActivityPostBody")});
}

bool GameData::getActivityLiBao() {
    return send({enReqActivityLiBao, kGiftPackActivities, plainBody("getActivityPostBody")});
}

// Goes to the same address as getActivityLiBao, but under a kind of its own.
bool GameData::getPropShop() {
    return send({enReqMyPropShop, kGiftPackActivities, plainBody("getPropShopPostBody")});
}

bool GameData::getLoginReward() {
    return send({enReqLoginReward, inUrl("Activity.getLoginReward"), getLoginRewardPostBody()});
}

bool GameData::getLoginReward2() {
    return send({enReqLoginReward2,
                 inUrl("Activity.getLoginReward"),
                 {"getLoginRewardPostBody2", {kUid, kSession, {"type", "2"}}}});
}

// No session is asked for first, so the session pair carries whatever is held at the time,
// possibly nothing.
bool GameData::getUserActivity() {
    return send({enReqUserActivity, inUrl("User.activity"), getLoginRewardPostBody(), SessionRule::NotNeeded});
}

bool GameData::noticeRequest() {
    return send({enReqNotice, inUrl("Activity.getLoginNotice"), plainBody("getnoticePostBody")});
}

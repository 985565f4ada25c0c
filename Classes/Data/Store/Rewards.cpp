/*
 * Sends the requests for rewards, gift codes, activities and the prop shop, and turns their
 * replies into structures. A request method only reports whether the request was taken on; a
 * separate getter reads the reply that m_protocol holds. Login rewards, the invitation, the gift
 * code and the shop items are kept in m_state, so fields missing from a later reply may still show
 * earlier values. Activities are built afresh on each call.
 */
#include "Data/Store/StoreState.h"

#include "Data/TimeTransform.h"
#include "engine/Settings.h"
#include "engine/Text.h"

#include <tuple>

// Login rewards, invitations, gift codes, activities and the prop shop.

namespace {

constexpr const char* kPropShopDesc = "统御令（4小时）：4小时内增加统御力20点";

/// Fills what consumption activities and prop-shop items have in common.
void fillOffer(ActivityOffer& offer, JsonReader item) {
    offer.id = item["id"].asInt();
    offer.paidCoin = item["paidCoin"].asInt();
    offer.prizeCard = CGameData::cidStringToInt(item["prizeCard"].asView());
    offer.prizeCardNum = item["prizeCardNum"].asInt();
    offer.prizeDesc = item["prizeDesc"].asText();
    offer.currCoin = item["currCoin"].asInt();
    offer.reward = item["reward"].asInt();
}

// Two different replies share this layout, the one of getActivityDic and the one of
// getActivityDicLiBao. Start and end times stay as text and are not parsed.
std::vector<Activityconsume> consumeActivities(JsonReader reply) {
    std::vector<Activityconsume> activities;
    for (const JsonReader item : reply["activity_consume"].elements()) {
        Activityconsume activity;
        fillOffer(activity, item);
        activity.desc = item["desc"].asText();
        activity.startTime = item["startTime"].asText();
        activity.endTime = item["endTime"].asText();
        activities.push_back(std::move(activity));
    }
    return activities;
}

/// Fills the figures of one login reward; false when the reply lacks one of its parts.
bool readLoginReward(CLoginRewardInfo& info, JsonReader reply) {
    STORE_DEBUG("---begin getLoginRewardInfo ---");
    const JsonReader user = reply["user_info"];
    if (reply.empty() || user.empty())
        return false;
    info.login_days = user["login_days"].asInt();
    info.total_logins = user["total_logins"].asInt();
    const JsonReader reward = reply["reward"];
    if (reward.empty())
        return false;
    info.id = reward["id"].asInt();
    info.prizeCoin = reward["prizeCoin"].asInt();
    info.prizeGold = reward["prizeGold"].asInt();
    info.prizePoint = reward["prizePoint"].asInt();
    return true;
}

} // namespace

bool CGameData::getLoginReward() {
    return forward(&GameData::getLoginReward);
}

bool CGameData::getLoginReward2() {
    return forward(&GameData::getLoginReward2);
}

// Shares m_state->loginRewards with getLoginRewardInfo2, so whichever ran last decides the login
// counts and prizes. An empty help_reward section leaves the four help figures as they were.
std::optional<CLoginRewardInfo> CGameData::getLoginRewardInfo() {
    CLoginRewardInfo& info = m_state->loginRewards;
    if (!readLoginReward(info, m_protocol->getLoginRewardDic()))
        return std::nullopt;
    const JsonReader help = m_protocol->getCfgDic()["help_reward"];
    if (!help.empty()) {
        info.friendTimes = help["friendTimes"].asInt();
        info.friendPoint = help["friendPoint"].asInt();
        info.otherPoint = help["otherPoint"].asInt();
        info.otherTimes = help["otherTimes"].asInt();
    }
    return info;
}

// Reads the second reward reply and does not load the help figures; those in the result are the
// ones last stored by getLoginRewardInfo.
std::optional<CLoginRewardInfo> CGameData::getLoginRewardInfo2() {
    CLoginRewardInfo& info = m_state->loginRewards;
    if (!readLoginReward(info, m_protocol->getLoginRewardDic2()))
        return std::nullopt;
    return info;
}

bool CGameData::IsNeedHelpReward() const {
    // Looks at help_reward in the login reply, which is a different place from the configuration
    // section of that name used by getLoginRewardInfo.
    return !m_protocol->getLoginDic()["help_reward"].empty();
}

InviteReward CGameData::InviteCodeReward() {
    InviteReward& reward = m_state->invite;
    const JsonReader login = m_protocol->getLoginDic();
    const JsonReader invited = login["invite_code_reward"];
    // Only the two flags are reset here. The other fields keep their earlier values, so a caller
    // has to check hasAward and hasInviter before using them.
    if (invited.empty()) {
        reward.hasAward = false;
        reward.hasInviter = false;
        return reward;
    }
    const JsonReader inviter = invited["info"];
    reward.hasInviter = !inviter.empty();
    if (reward.hasInviter) {
        reward.fid = inviter["fid"].asInt();
        reward.coin = inviter["coin"].asInt();
    }
    reward.times = invited["times"].asInt();
    // The award text sits beside invite_code_reward in the login reply, not inside it. It counts
    // as an award only when leadingInt gives a number above zero for it.
    reward.award = login["invite/d_award"].asText();
    reward.hasAward = engine::leadingInt(reward.award) > 0;
    return reward;
}

bool CGameData::getActiveCodeRequest(const std::string& code) {
    return forward(&GameData::ActiveCodeRequest, code);
}

ActiveCode CGameData::GetActiveCodeReward() {
    ActiveCode& result = m_state->giftCode;
    // The kept structure is reused, so the last code's prize is wiped before the new reply is
    // read. Otherwise a refused code would be returned together with the level, coin, gold and
    // name of an earlier prize.
    result.level = 0;
    result.coin = 0;
    result.gold = 0;
    result.name.clear();
    const JsonReader reply = m_protocol->getActiveCodeDic();
    const JsonReader code = reply["rc"];
    // A positive rc ends the reading at once, and any reward part in the same reply is ignored.
    if (code.asInt() > 0) {
        result.rc = code.asInt();
        return result;
    }
    if (code.toInt() == 0)
        result.rc = 0;
    const JsonReader prize = reply["reward"];
    if (!prize.empty()) {
        result.level = prize["level"].asInt();
        result.cardId = cidStringToInt(prize["cardId"].asView());
        result.name = prize["cardName"].asText();
        result.coin = prize["coin"].asInt();
        result.gold = prize["gold"].asInt();
    }
    return result;
}

void CGameData::ClearActiveCodeReward() {
    m_protocol->clearActiveCodeDic();
}

bool CGameData::getActivity() {
    return forward(&GameData::getActivity);
}

std::vector<Activityconsume> CGameData::GetActivityConsumeXin() const {
    return consumeActivities(m_protocol->getActivityDic());
}

// False without a reply, true when the reply lists no activities. Otherwise it tells whether the
// rewardTime of entry 1 falls on a day before today.
bool CGameData::getActivitydate() const {
    const JsonReader reply = m_protocol->getActivityDic();
    if (reply.empty())
        return false;
    const JsonReader activities = reply["activitys"];
    if (activities.empty())
        return true;
    const std::tm given = TimeTransform::timeToStruct(activities["1"]["rewardTime"].asInt());
    const std::tm today = TimeTransform::timeToStruct(TimeTransform::currentTime());
    // Tuples compare year, then month, then day, and the hour plays no part. A reward taken at
    // 23:59 counts as earlier two minutes later, while one taken this morning does not.
    const auto date = [](const std::tm& day) { return std::tuple(day.tm_year, day.tm_mon, day.tm_mday); };
    return date(given) < date(today);
}

bool CGameData::getActivityLiBao() {
    return forward(&GameData::getActivityLiBao);
}

std::vector<Activityconsume> CGameData::GetActivityConsume() const {
    return consumeActivities(m_protocol->getActivityDicLiBao());
}

bool CGameData::getPropShop() {
    return forward(&GameData::getPropShop);
}

std::vector<CPropShop> CGameData::GetCPropShop() {
    const JsonReader items = m_protocol->getActivityPropShop()["activity_consume"];
    // An empty reply returns the items kept from before, so the list is cleared only once there
    // are new ones to replace it.
    if (items.empty())
        return m_state->propShop;
    m_state->propShop.clear();
    for (const JsonReader item : items.elements()) {
        CPropShop offer;
        fillOffer(offer, item);
        offer.desc = kPropShopDesc;
        m_state->propShop.push_back(std::move(offer));
    }
    return m_state->propShop;
}

bool CGameData::ActivityconsumeReward(int activityId) {
    // isBusy is asked first, so while another request runs nothing is sent and the result is
    // false.
    return !isBusy() && m_protocol->ActivityconsumeReward(activityId);
}

bool CGameData::ActivityconsumeRewardXin(int activityId) {
    return !isBusy() && m_protocol->ActivityconsumeRewardXin(activityId);
}

bool CGameData::PropShopconsumeReward(int activityId) {
    return !isBusy() && m_protocol->PropShopconsumeReward(activityId);
}

bool CGameData::getUserActivity() {
    return forward(&GameData::getUserActivity);
}

JsonReader CGameData::Get_UserActivity() const {
    return m_protocol->Get_UserActivity();
}

// The key is appended to the word paid, so key 3 reads the field paid3; any value but zero gives
// true.
bool CGameData::getActivityDic(const std::string& key) const {
    const int paid = m_protocol->Get_UserActivity()["paid" + key].asInt();
    LOG_TRACE("%d", paid);
    return paid != 0;
}

bool CGameData::reqSthStartHero() {
    return forward(&GameData::reqSthStartHero);
}

#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Request.h"

namespace {

/// The tutorial step in which the player chooses a kingdom and a nickname, and has no uid yet.
constexpr int kFoundingStep = 0;
constexpr int kGoldChart = 1;

} // namespace

bool GameData::newbieRequest(int country, int step, const std::string& ucid, const std::string& nickName) {
    const bool founding = step == kFoundingStep;
    return send(
        {enReqNewbie,
         inUrl("User.setNewbie"),
         {"getNewbieRequestPostBody",
          {number("step", step), onlyIf(founding, number("country", country)), onlyIf(founding, kLoginName),
           onlyIf(founding, escaped("nickName", nickName)), onlyIf(!founding, kUid), unlessEmpty({"ucid", ucid}),
           onlyIf(country > 0, unlessEmpty(escaped("inviteCode", m_inviteCode))), kSession, kVersion}},
         SessionRule::Attempted});
}

bool GameData::newbieRequestPwUp(int step, const std::string& baseUcid, const std::string& costUcids) {
    return send(
        {enReqNewbie,
         inUrl("User.setNewbie"),
         {"getNewbieRequestPwUpPostBody",
          {number("step", step), {"base_ucid", baseUcid}, {"cost_ucids", costUcids}, kUid, kSession, kVersion}}});
}

bool GameData::reqRankCharts(int kind) {
    return send(
        {enReqRankCharts,
         inUrl("User.getRank"),
         {"geRankChartsPostBody", {kUid, {"type", kind == kGoldChart ? "gold" : "level"}, kSession, kVersion}}});
}

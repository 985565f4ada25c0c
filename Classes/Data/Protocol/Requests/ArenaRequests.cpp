/*
 * Sends the arena's requests for opponents, ranks, exchanges, fights and bonuses through send.
 * Where two methods use one request kind, procResponse treats their replies alike and the later
 * one takes the earlier one's place if that kind is kept.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Request.h"

bool GameData::getNormalEnemyRequest() {
    return send({enReqGetNormalEnemy, inUrl("Arena.getNormalEnemy"), plainBody("getNormalEnemyPostBody")});
}

// Has the kind of getNormalEnemyRequest, so a refreshed list is handled like a first one.
bool GameData::getNormalEnemyRequestNew() {
    return send({enReqGetNormalEnemy, inUrl("Arena.refreshNormalEnemy"), plainBody("getNormalEnemyPostBody")});
}

// The body's name is only a label for the log and is shared by several requests here; the logged
// address tells them apart.
bool GameData::getNormalRankRequest() {
    return send({enReqGetNormalRank, inUrl("Arena.getNormalRank"), plainBody("getNormalEnemyPostBody")});
}

bool GameData::getBenefitExchgRequest() {
    return send({enReqGetBenefitExchg, inUrl("Arena.getBenefitExchg"), plainBody("getNormalEnemyPostBody")});
}

bool GameData::setBenefitExchgRequest(int exchgType, int exchgId) {
    return send({enReqGetBenefitExchg,
                 inUrl("Arena.benefitExchg"),
                 {"setBenefitExchgPostBody",
                  {kUid, kSession, number("exchgType", exchgType), number("exchgId", exchgId), kVersion}}});
}

// The type is sent without escaping, so the caller must pass a plain word.
bool GameData::ReqPvplayerRequest(const std::string& type, int enemyId) {
    return send({enReqPvplayer,
                 inUrl("Arena.attack"),
                 {"setBenefitExchgPostBody", {kUid, kSession, {"type", type}, number("enemyId", enemyId), kVersion}}});
}

bool GameData::reqhudongreward() {
    return send({enReqReqhudongrewardlist, inUrl("Arena.rankBonusInfo"), plainBody("getReqLoginPostBody")});
}

bool GameData::gethudongreward(int bonusId) {
    return send({enReqGethudongreward,
                 inUrl("Arena.getRankBonus"),
                 {"getReqLoginPostBody", {kUid, kSession, number("bonusId", bonusId), kVersion}}});
}

bool GameData::BuyNormalTimes() {
    return send({enReqBuyNormalTimes, inUrl("Arena.refreshNormalTimes"), plainBody("getReqLoginPostBody")});
}

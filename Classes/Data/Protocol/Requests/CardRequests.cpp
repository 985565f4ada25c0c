/*
 * Sends the requests on cards and weapons: listing, forming the team, strengthening, selling and
 * drawing. Most name their method in the body's first pair, while the last two name it in the
 * address. The small builders above the methods hold the bodies that several requests share.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Request.h"

namespace {

enum class Price { FriendPoints, Coins };

/// Card and weapon draws look alike to the server; only the request kind tells where the reply is kept.
Request draw(enReqType kind, const char* name, Price price, int times) {
    // The comparison becomes 1 or 0 through number. freeGachaReq(10) sends isFree 1 and times 10,
    // while chargeGachaReq(0) sends isFree 0 and no times at all.
    return {kind,
            inBody("Card.drawCard"),
            {name,
             {number("isFree", price == Price::FriendPoints), kUid, kSession, onlyIf(times > 0, number("times", times)),
              kVersion}}};
}

// Here isFree is 0 even though the method is the free draw; the server method, not this pair, sets
// it apart from draw.
Request superDraw(enReqType kind, const char* name) {
    return {kind, inBody("Card.freeDrawSuperCard"), {name, {{"isFree", "0"}, kUid, kSession, kVersion}}};
}

// The base goes out as "cardId" and the materials as "cards". Both are plain strings, so the
// compiler will not notice if a caller swaps them.
Body feedBody(const char* name, const std::string& base, const std::string& materials) {
    return {name, {kUid, {"cards", materials}, {"cardId", base}, kSession, kVersion}};
}

} // namespace

bool GameData::getAllCardReq() {
    return send({enReqGetAllCard, inBody("Card.getAll"), plainBody("getAllCardPostBody")});
}

bool GameData::commitTeamReq(const std::string& cards) {
    return send({enReqCommitTeam,
                 inBody("Card.formatTeam"),
                 {"getCommitTeamPostBody", {kUid, {"cards", cards}, kSession, kVersion}}});
}

bool GameData::powerUpReq(const std::string& base, const std::string& materials) {
    return send({enReqPwUp, inBody("Card.reinforce"), feedBody("getPowerUpPostBody", base, materials)});
}

bool GameData::SkillUpReq(const std::string& base, const std::string& materials) {
    return send({enReqSkUp, inBody("Card.upgradeSkill"), feedBody("getSkillUpPostBody", base, materials)});
}

// Sends the same pairs as feedBody but in another order, which is why the body is written out
// here.
bool GameData::evolutionReq(const std::string& base, const std::string& materials) {
    return send({enReqEvo,
                 inBody("Card.rebirth"),
                 {"getEvolutionPostBody", {{"cards", materials}, {"cardId", base}, kUid, kSession, kVersion}}});
}

// The cards are one string that is sent unescaped, so it must not contain '&' or '='.
bool GameData::sellReq(const std::string& cards) {
    return send({enReqSell, inBody("Card.sell"), {"sellPostBody", {{"cards", cards}, kUid, kSession, kVersion}}});
}

bool GameData::freeGachaReq(int times) {
    return send(draw(enReqFreeGacha, "getFreeGachaPostBody", Price::FriendPoints, times));
}

bool GameData::chargeGachaReq(int times) {
    return send(draw(enReqChargeGacha, "getChargeGachaPostBody", Price::Coins, times));
}

bool GameData::freeWeaponReq(int times) {
    return send(draw(enReqFreeWeapon, "getFreeWeaponPostBody", Price::FriendPoints, times));
}

bool GameData::chargeWeaponReq(int times) {
    return send(draw(enReqChargeWeapon, "getChargeWeaponPostBody", Price::Coins, times));
}

// Uses the kind of the draw for coins, so procResponse handles the reply just as it does after
// chargeGachaReq.
bool GameData::freeDrawSuperCardReq() {
    return send(superDraw(enReqChargeGacha, "freeDrawSuperCardPostBody"));
}

// The weapon draw calls the same server method as the card draw above; only the kind and the log
// label differ.
bool GameData::freeDrawSuperWeaponReq() {
    return send(superDraw(enReqChargeWeapon, "freeDrawSuperWeaponPostBody"));
}

bool GameData::reqSthStartHero() {
    return send({enReqSthStartHero, inUrl("Card.noticeMsg"), plainBody("getSthGetheroPostBody")});
}

bool GameData::collectionRequest() {
    return send({enReqCollection, inUrl("Card.unlocked"), plainBody("getCollectionPostBody")});
}

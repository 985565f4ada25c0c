/*
 * Sends the battle requests: helpers, entering and ending a dungeon, room details and revival.
 * Ending a dungeon is the only one that chooses its request kind at run time, from the dungeon's
 * kind, and that can fail before anything is sent.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/ProtocolLog.h"
#include "Data/Protocol/Request.h"

namespace {

// The words must match exactly, so "Normal" gives no kind. The choice matters after the reply too,
// as applyKindEffects records it in m_lastEndDg.
std::optional<enReqType> endKindOf(const std::string& dungeonKind) {
    if (dungeonKind == "normal") {
        PROTOCOL_DEBUG("iReqType = enReqEndDgNml");
        return enReqEndDgNml;
    }
    if (dungeonKind == "special") {
        PROTOCOL_DEBUG("iReqType = enReqEndDgSpecial");
        return enReqEndDgSpecial;
    }
    if (dungeonKind == "weekly") {
        PROTOCOL_DEBUG("iReqType = enReqEndDgWeekly");
        return enReqEndDgWeekly;
    }
    return std::nullopt;
}

} // namespace

bool GameData::frdRequest() {
    return send({enReqFrd, inUrl("Battle.getHelper"), plainBody("getfrdPostBody")});
}

// The dungeon's kind goes out as "type" without a check, and none of the strings is escaped here.
bool GameData::reqEnterDungeon(const std::string& kind, const std::string& floor, const std::string& room,
                               const std::string& helper, const std::string& /*helperType*/) {
    return send({enReqEnterDg,
                 inUrl("Battle.getMonster"),
                 {"getReqEnterDungeonPostBody",
                  {{"floor", floor}, {"room", room}, {"helper", helper}, {"type", kind}, kUid, kSession, kVersion}}});
}

bool GameData::dgEndRequest(const std::string& kind, const std::string& floor, const std::string& room,
                            const std::string& damages) {
    PROTOCOL_DEBUG("--begin dgEndRequest(%s,%s,%s)", kind.c_str(), floor.c_str(), room.c_str());
    const std::optional<enReqType> endKind = endKindOf(kind);
    // Nothing is sent for an unknown kind. The form error is set by hand because send, which would
    // set a status, is not reached.
    if (!endKind) {
        setFormError();
        return false;
    }
    // Empty damages leave the pair out altogether. The result is held so that the closing log line
    // comes after the reply.
    const bool succeeded =
        send({*endKind,
              inUrl("Battle.reward"),
              {"getDgEndPostBody", {{"type", kind}, kUid, kSession, unlessEmpty({"damages", damages}), kVersion}}});
    PROTOCOL_DEBUG("--end dgEndRequest");
    return succeeded;
}

bool GameData::reqRoomInfo() {
    return send({enReqRoomInfo, inUrl("Battle.getDungeonInfo"), plainBody("geRoomInfoPostBody")});
}

bool GameData::reviveRequest() {
    return send({enReqRevive, inUrl("Battle.revive"), plainBody("getRevivePostBody")});
}

#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Request.h"

namespace {

constexpr int kMaxFriends = 17;

Body friendBody(const char* name, const std::string& fId) {
    return {name, {kUid, escaped("fId", fId), kSession, kVersion}};
}

} // namespace

int GameData::getMaxFriendNum() const {
    return kMaxFriends;
}

bool GameData::addFriendReq(const std::string& fId) {
    return send({enReqAddFriend, inUrl("Friend.invite"), friendBody("getAddFriendPostBody", fId)});
}

bool GameData::friendListReq() {
    return send({enReqFriendList, inUrl("Friend.getList"), plainBody("getFriendListPostBody")});
}

bool GameData::acceptRequest(const std::string& fId) {
    return send({enReqAccept, inUrl("Friend.acceptReq"), friendBody("getAcceptPostBody", fId)});
}

bool GameData::refuseRequest(const std::string& fId) {
    return send({enReqRefuse, inUrl("Friend.rejectReq"), friendBody("getRefusePostBody", fId)});
}

bool GameData::schFriendRequest(const std::string& fId) {
    return send({enReqSchFriend,
                 inUrl("Friend.search"),
                 {"getSchFriendPostBody", {kUid, kSession, escaped("fId", fId), kVersion}}});
}

bool GameData::delFriendRequest(const std::string& fId) {
    return send({enReqDelFriend, inUrl("Friend.remove"), friendBody("getDelFriendPostBody", fId)});
}

bool GameData::reqListRequest() {
    return send({enReqReqList, inUrl("Friend.getRequest"), plainBody("getReqListPostBody")});
}

bool GameData::reqConsumInfo() {
    return send({enReqConsumInfo, atPath(""), plainBody("getReqListPostBody")});
}

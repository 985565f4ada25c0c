// Friend lists, requests and search.
#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/Db.h"
#include "localserver/Methods.h"
#include "localserver/Social.h"

#include <array>

namespace localserver {
namespace {

// Loads the player named by "fId" for the methods below, and refuses an empty or unknown id as
// well as the caller's own. The dereference at the end relies on refuse not returning.
Player other(Call& call) {
    const std::string& id = call.form.text("fId");
    std::optional<Player> player = id.empty() ? std::nullopt : Player::load(call.db, call.form.number("fId"));
    // Comparing the text again rejects ids that merely start with a number: "12ab" parses as 12
    // and "007" as 7, but neither equals the uid written out.
    if (!player || player->uid == call.me().uid || std::to_string(player->uid) != id) {
        refuse(kRcBadInput, "No player has that id.");
    }
    return *player;
}

int friendCount(Call& call, const Player& player) {
    return static_cast<int>(social::friends(call.db, player.uid).size());
}

void checkRoomFor(Call& call, const Player& player, const char* message) {
    // A list at its limit is already full: with a limit of 50, 49 friends pass and 50 are refused.
    if (friendCount(call, player) >= account::maxFriends(player)) {
        refuse(kRcFull, message);
    }
}

Json::Value entries(Call& call, const std::vector<std::int64_t>& uids) {
    Json::Value list(Json::arrayValue);
    for (const std::int64_t uid : uids) {
        // A uid that no longer loads is left out, so the list can be shorter than the uids given.
        if (const std::optional<Player> player = Player::load(call.db, uid)) {
            list.append(social::entry(call.db, *player, call.now));
        }
    }
    return list;
}

// Generated players say yes at once; a real player finds the request in their list.
void invite(Call& call) {
    const Player target = other(call);
    const std::int64_t me = call.me().uid;
    if (social::areFriends(call.db, me, target.uid)) {
        refuse(kRcBadInput, "You are friends already.");
    }
    // The caller needs room even when only a request is sent, because accepting it would add to
    // their list too.
    checkRoomFor(call, call.me(), "Your friend list is full.");
    // The owner of the request list comes first and the asker second, so this asks whether the
    // target has already invited the caller. Two crossing invitations thus become a friendship
    // without a separate accept.
    if (target.generated || social::hasRequest(call.db, me, target.uid)) {
        checkRoomFor(call, target, "Their friend list is full.");
        social::befriend(call.db, me, target.uid, call.now);
    } else {
        // Here the target owns the list and the caller is the asker. The target's room is not
        // checked yet, since accept checks it.
        social::addRequest(call.db, target.uid, me, call.now);
    }
}

void getList(Call& call) {
    const std::vector<std::int64_t> friends = social::friends(call.db, call.me().uid);
    // Counted from the uids, not from the entries that load.
    call.reply["now_num"] = static_cast<int>(friends.size());
    call.reply["max_num"] = account::maxFriends(call.me());
    call.reply["friends"] = entries(call, friends);
}

void getRequests(Call& call) {
    call.reply["friend_requests"] = entries(call, social::requesters(call.db, call.me().uid));
}

void accept(Call& call) {
    const Player from = other(call);
    if (!social::hasRequest(call.db, call.me().uid, from.uid)) {
        refuse(kRcBadInput, "That player has not asked you.");
    }
    // Both lists are checked again, as either may have filled up since the request was made. A
    // refusal comes before befriend, so no friendship is made.
    checkRoomFor(call, call.me(), "Your friend list is full.");
    checkRoomFor(call, from, "Their friend list is full.");
    social::befriend(call.db, call.me().uid, from.uid, call.now);
}

void reject(Call& call) {
    const Player from = other(call);
    if (!social::hasRequest(call.db, call.me().uid, from.uid)) {
        refuse(kRcBadInput, "That player has not asked you.");
    }
    // Only the request in the caller's list is dropped, not one the caller sent the other way.
    social::dropRequest(call.db, call.me().uid, from.uid);
}

void search(Call& call) {
    const Player found = other(call);
    Json::Value info = social::entry(call.db, found, call.now);
    info["max_friend_num"] = account::maxFriends(found);
    info["now_friend_num"] = friendCount(call, found);
    call.reply["friend_info"] = info;
}

void removeFriend(Call& call) {
    const Player former = other(call);
    if (!social::areFriends(call.db, call.me().uid, former.uid)) {
        refuse(kRcBadInput, "That player is not your friend.");
    }
    social::unfriend(call.db, call.me().uid, former.uid);
}

// Asked on the login screen, before any session: whether some player has the code.
void checkInviteCode(Call& call) {
    const std::string& code = call.form.text("code");
    // An empty code answers false without a lookup.
    call.reply["status"] = !code.empty() && Player::loadBy(call.db, "invite_code", code).has_value();
}

// The trailing false marks checkInviteCode as callable without a session, so that handler must
// keep to the form and the database and not use call.me().
constexpr std::array kMethods{
    Method{"Friend.invite", invite},          Method{"Friend.getList", getList},
    Method{"Friend.getRequest", getRequests}, Method{"Friend.acceptReq", accept},
    Method{"Friend.rejectReq", reject},       Method{"Friend.search", search},
    Method{"Friend.remove", removeFriend},    Method{"Friend.checkInviteCode", checkInviteCode, false},
};

} // namespace

std::span<const Method> friendMethods() {
    return kMethods;
}

} // namespace localserver

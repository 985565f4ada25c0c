/*
 * Builds two lists of player entries in the reply: the caller's friends, and a random handful of
 * other players. Both go through append, which loads each player and leaves out one whose first
 * deck slot is empty. The points put on an entry depend on the list it stands in.
 */
#include "localserver/Helpers.h"

#include "localserver/Call.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/Social.h"

#include <algorithm>

namespace localserver {
namespace {

constexpr int kStrangers = 5;

void append(Call& call, Json::Value& list, std::int64_t uid, int points) {
    const std::optional<Player> player = Player::load(call.db, uid);
    // deckSlots gives five texts even for an empty deck, so index 0 can be read without a check.
    if (!player || player->deckSlots()[0].empty()) {
        return;
    }
    Json::Value entry = social::entry(call.db, *player, call.now);
    entry["gacha_pt"] = points;
    list.append(entry);
}

} // namespace

void putHelpers(Call& call) {
    const Player& me = call.me();
    const Common& common = Content::get().common();
    Json::Value& friends = call.reply["friend"] = Json::Value(Json::arrayValue);
    for (const std::int64_t uid : social::friends(call.db, me.uid)) {
        append(call, friends, uid, common.friendHelpPoints);
    }
    Statement statement(call.db, "SELECT uid FROM players WHERE uid != ?1 AND deck NOT LIKE ',%' AND uid NOT IN "
                                 "(SELECT fid FROM friends WHERE uid = ?1) ORDER BY uid");
    statement.bind(1, me.uid);
    std::vector<std::int64_t> strangers;
    while (statement.step()) {
        strangers.push_back(statement.integer(0));
    }
    // Shuffling the whole list before cutting it gives each candidate the same chance; the sort
    // afterwards only restores uid order.
    std::shuffle(strangers.begin(), strangers.end(), call.random);
    // Three candidates stay three: a plain resize to 5 would pad the list with uid 0.
    strangers.resize(std::min<std::size_t>(strangers.size(), kStrangers));
    std::sort(strangers.begin(), strangers.end());
    Json::Value& others = call.reply["other"] = Json::Value(Json::arrayValue);
    for (const std::int64_t uid : strangers) {
        append(call, others, uid, common.strangerHelpPoints);
    }
}

} // namespace localserver

/*
 * Builds a well-stocked player in one pass: a fresh account, the fixed figures below, then cards,
 * friends and open requests. The player is inserted before the cards and friendships are stored
 * under its uid, and saved again at the end because the team is known only once its cards have
 * ids. Each call makes a further player, so the caller has to look for the account first, as
 * platformLogin does.
 */
#include "localserver/Veteran.h"

#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/Npcs.h"
#include "localserver/Social.h"

#include <array>

namespace localserver::veteran {
namespace {

constexpr int kLevel = 30;
struct Holding {
    int cid;
    int level;
};
// The team: leader first.
constexpr std::array kTeam{Holding{10, 40}, Holding{13, 35}, Holding{16, 35}, Holding{19, 30}, Holding{28, 30}};
// Liu Bei with what his evolution needs.
constexpr std::array kReadyToEvolve{Holding{1, 30}, Holding{65, 1}, Holding{65, 1}, Holding{74, 1}};
// Cards of every kind: generals of each category and element, exp cards, materials and skill-up cards.
constexpr std::array kOthers{
    2,   4,   7,   22,  25,  31,  34,  37,  40,  43,  46,  92,  98,  100, 110, 118, 120,
    130, 140, 150, 160, 165, 170, 172, 174, 176, 180, 190, 200, 202, 204, 206, 208, 212,
    220, 230, 236, 240, 49,  50,  54,  59,  64,  66,  69,  76,  77,  80,  83,  86,  89,
};
constexpr int kOtherLevel = 10;
// Leaves room to collect more: the lists above come to 5 + 4 + 51 = 60 cards.
constexpr int kBox = 90;
constexpr int kGold = 300000;
constexpr int kCoins = 800;
constexpr int kPoints = 6000;
constexpr int kSpent = 700; // two spend rewards are due
constexpr int kArenaScore = 1250;
constexpr int kMerit = 80;
constexpr int kFloor = 8;
constexpr int kFriends = 8;
constexpr int kRequests = 3;

// The returned id is what a deck slot holds, so the team loop collects it; the other loops have no
// use for it.
std::string own(Call& call, const Player& player, const Holding& holding) {
    return cards::add(call.db, player.uid, holding.cid, holding.level, call.now).ucidText();
}

} // namespace

Player create(Call& call) {
    Player player = account::fresh(call.db, call.uidBase, call.now);
    player.account = kAccount;
    player.name = "Veteran";
    player.country = 2;
    player.newbie = 0;
    // The same number as kFinished of the tutorial; together with newbie 0 it makes setNewbie
    // answer with the state only.
    player.step = 7;
    // The level is set through the experience, since account::level derives it from the player.
    player.exp = Content::get().playerLevel(kLevel).exp;
    player.gold = kGold;
    player.coins = kCoins;
    player.points = kPoints;
    player.box = kBox;
    player.stamina = account::maxStamina(player);
    player.floor = kFloor;
    player.spent = kSpent;
    player.arenaScore = kArenaScore;
    player.benefit = kMerit;
    player.lastLogin = call.now;
    player.insert(call.db);

    std::vector<std::string> team;
    team.reserve(std::size(kTeam));
    for (const Holding& holding : kTeam) {
        team.push_back(own(call, player, holding));
    }
    player.setDeckSlots(team);
    for (const Holding& holding : kReadyToEvolve) {
        own(call, player, holding);
    }
    for (const int cid : kOthers) {
        // The level is capped by the card's own limit: one with a maxLevel of 1 is added at 1, one
        // with 40 at 10. Each cid in the list has to exist in the content.
        own(call, player, {cid, std::min(kOtherLevel, Content::get().card(cid)->maxLevel)});
    }
    const std::vector<std::int64_t> generated = npcs::all(call.db);
    // The first 8 generated players become friends and the next 3 ask to be. With only 9 of them
    // there are 8 friends and 1 request, and with none both lists stay empty.
    for (std::size_t index = 0; index < generated.size() && index < kFriends + kRequests; ++index) {
        if (index < kFriends) {
            social::befriend(call.db, player.uid, generated[index], call.now);
        } else {
            social::addRequest(call.db, player.uid, generated[index], call.now);
        }
    }
    // Stores the deck slots, which were set after the insert and would otherwise be missing from
    // the saved player.
    player.save(call.db);
    return player;
}

} // namespace localserver::veteran

/*
 * Plays out a whole arena fight at once and returns it as a record for replay. Both decks are
 * turned into fighters with values fixed by card level, a coin toss picks who begins, and the
 * sides then strike in turn until one has fallen or the volley limit is reached. The database is
 * only read and the players are not changed. The chances come from the caller's random generator,
 * so the order of the draws is part of the result.
 */
#include "localserver/ArenaFight.h"

#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Player.h"

#include <algorithm>
#include <vector>

namespace localserver {
namespace {

// Counts the volleys of both sides together, so each side gets ten.
constexpr int kMostVolleys = 20; // a fight that runs this long goes to the side with more hit points left
constexpr int kCritPercent = 10;
constexpr int kDodgePercent = 5;
constexpr double kCritFactor = 1.5;
// Integer division: a recovery of 91 gives a defense of 45.
constexpr int kDefenseShare = 2; // a card's defense is its recovery divided by this
constexpr int kPlainHit = 0;
constexpr int kCritical = 1;
constexpr int kDodged = 2;

struct Fighter {
    int slot = 0;
    int cid = 0;
    int level = 1;
    int skillLevel = 1;
    int maxHp = 0;
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int element = 0;
};

struct Side {
    std::int64_t uid = 0;
    std::vector<Fighter> cards;

    // False for a side without cards too, so an empty deck loses without a volley.
    bool standing() const {
        return std::any_of(cards.begin(), cards.end(), [](const Fighter& card) { return card.hp > 0; });
    }
    long long hpLeft() const {
        long long total = 0;
        for (const Fighter& card : cards) {
            total += card.hp;
        }
        return total;
    }
};

Side sideOf(Db& db, const Player& player) {
    Side side{.uid = player.uid};
    for (const std::string& ucid : player.deckSlots()) {
        const std::optional<OwnedCard> card = cards::find(db, player.uid, ucid);
        // Empty slots and cards no longer owned are left out. With a gap in the second slot, the
        // third card fights in position 2.
        if (!card) {
            continue;
        }
        const CardKind& kind = card->kind();
        Fighter fighter{
            .slot = static_cast<int>(side.cards.size()) + 1, // the replay counts positions of the cards present
            .cid = card->cid,
            .level = card->level,
            .skillLevel = card->skillLevel,
            .maxHp = kind.hp.at(card->level),
            .attack = kind.attack.at(card->level),
            .defense = kind.recovery.at(card->level) / kDefenseShare,
            .element = static_cast<int>(kind.element),
        };
        // Set after the initializer because it copies maxHp; left at 0, the card would count as
        // fallen.
        fighter.hp = fighter.maxHp;
        side.cards.push_back(fighter);
    }
    return side;
}

Json::Value cardsEntry(const Side& side) {
    Json::Value cards(Json::objectValue);
    for (std::size_t index = 0; index < side.cards.size(); ++index) {
        const Fighter& card = side.cards[index];
        Json::Value entry;
        entry["uid"] = static_cast<Json::Int64>(side.uid);
        entry["id"] = card.slot;
        entry["cardId"] = cardKey(card.cid);
        entry["skillLevel"] = card.skillLevel;
        entry["level"] = card.level;
        entry["maxHp"] = card.maxHp;
        entry["hp"] = card.hp;
        entry["attack"] = card.attack;
        entry["defense"] = card.defense;
        entry["crit"] = kCritPercent;
        entry["dodge"] = kDodgePercent;
        entry["ctype"] = card.element;
        // The same number as the fighter's slot, which the volleys use to name attacker and
        // target.
        cards[std::to_string(index + 1)] = entry;
    }
    return cards;
}

// Every standing card of `attackers` strikes the first standing card of `defenders`.
Json::Value volley(Side& attackers, Side& defenders, Random& random) {
    Json::Value actions(Json::objectValue);
    int count = 0;
    // Both ends are included, so a roll of at most 5 is exactly a 5 percent chance.
    std::uniform_int_distribution<int> percent(1, 100);
    for (Fighter& attacker : attackers.cards) {
        // Looked up again for each attacker: when a card falls, the rest of the volley goes to the
        // next one standing, and when none is left the remaining attackers do nothing.
        const auto target = std::find_if(defenders.cards.begin(), defenders.cards.end(),
                                         [](const Fighter& card) { return card.hp > 0; });
        if (attacker.hp <= 0 || target == defenders.cards.end()) {
            continue;
        }
        int status = kPlainHit;
        // At least 1, so a high defense cannot stop a fight from moving on.
        int damage = std::max(1, attacker.attack - target->defense);
        // The critical roll is made only when the first one was no dodge, so criticals come to 10
        // percent of the remaining 95, or 9.5 in all. It also means the number of draws varies
        // from strike to strike.
        if (percent(random) <= kDodgePercent) {
            status = kDodged;
            damage = 0;
        } else if (percent(random) <= kCritPercent) {
            status = kCritical;
            // The fraction is cut off: attack 120 against defense 45 is 75, and a critical makes
            // 112 of 112.5.
            damage = static_cast<int>(damage * kCritFactor);
        }
        // Held at 0, since hpLeft adds up all cards and a negative value would count against the
        // side.
        target->hp = std::max(0, target->hp - damage);
        Json::Value action;
        action["attackerUid"] = static_cast<Json::Int64>(attackers.uid);
        action["aid"] = attacker.slot;
        action["did"] = target->slot;
        // The force of the strike, which can be more than the hit points the target still had.
        action["damage"] = damage;
        action["aHp"] = attacker.hp;
        action["bHp"] = target->hp;
        action["status"] = status;
        action["skillId"] = 0;
        // Numbered by strikes made, so a fallen attacker leaves no gap.
        actions[std::to_string(++count)] = action;
    }
    return actions;
}

} // namespace

Json::Value arenaFight(Db& db, const Player& challenger, const Player& defender, Random& random) {
    Side attackers = sideOf(db, challenger);
    Side defenders = sideOf(db, defender);
    Json::Value result;
    const bool challengerFirst = std::uniform_int_distribution<int>(0, 1)(random) == 1;
    result["challenger"]["first"] = challengerFirst ? 1 : 0;
    // Both line-ups are recorded before the first volley, while hit points are still full, because
    // the volleys change the fighters in place.
    result["challenger"]["cards"] = cardsEntry(attackers);
    result["beChallenger"]["cards"] = cardsEntry(defenders);
    Json::Value& rounds = result["roundRecord"] = Json::Value(Json::arrayValue);
    bool challengerTurn = challengerFirst;
    while (attackers.standing() && defenders.standing() && static_cast<int>(rounds.size()) < kMostVolleys) {
        // Each volley only hurts the side being struck, so the two can never fall together.
        rounds.append(challengerTurn ? volley(attackers, defenders, random) : volley(defenders, attackers, random));
        challengerTurn = !challengerTurn;
    }
    // Tests the sides and not the count: a side that falls in the twentieth volley has lost in the
    // ordinary way.
    const bool overlong = attackers.standing() && defenders.standing();
    result["overMaxRound"] = overlong ? 1 : 0;
    // At the limit the challenger needs strictly more hit points, so a tie goes to the defender.
    // The defender also wins when neither has a card.
    const bool won = overlong ? attackers.hpLeft() > defenders.hpLeft() : attackers.standing();
    result["challengerWin"] = won ? 1 : 0;
    return result;
}

} // namespace localserver

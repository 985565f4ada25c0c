/*
 * Creates one generated player for each name, with a random level, gold, arena score and team,
 * then adds a few draw notices, and can list those players again by their mark. The random choices
 * made here go through pick on the caller's engine, so adding, dropping or reordering one changes
 * what a given seed produces. The tables for players, cards and notices must exist before generate
 * runs.
 */
#include "localserver/Npcs.h"

#include "localserver/Account.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Db.h"

#include <algorithm>
#include <array>

namespace localserver::npcs {
namespace {

constexpr std::array kNames{
    "Red Hare",    "Iron Brow",   "Jade Moon",   "Old Wolf",     "Quiet Blade", "River Crane",
    "Stone Ox",    "Swift Arrow", "Tall Pine",   "White Tiger",  "Black Kite",  "Cloud Step",
    "Dawn Rider",  "East Wind",   "Fire Lotus",  "Gold Carp",    "Hill Fox",    "Lone Heron",
    "Night Owl",   "Plum Rain",   "Silver Bow",  "Thunder Drum", "Willow Song", "Young Phoenix",
    "Frost Pike",  "Sand Viper",  "Bamboo Hat",  "Mist Walker",  "Ember Fang",  "Calm Lake",
    "Grey Falcon", "Wild Boar",   "Sun Halberd", "Bright Star",  "Deep Well",   "Autumn Leaf",
};
constexpr int kLowestLevel = 3;
constexpr int kHighestLevel = 45;
constexpr int kTeamSize = 5;
constexpr int kBaseScore = 800;
constexpr int kScoreSpread = 900;
constexpr int kCountries = 3;
constexpr int kAnnouncedStars = 5;
constexpr int kNotices = 3;

// Both bounds can come up, so a pick from a list passes its size minus 1 as the upper one.
int pick(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

} // namespace

// Uids run on from the base in the order of the names: 10001 gives 10001 to 10036. The content
// must hold at least one fighter, since the teams index into that list.
void generate(Db& db, std::int64_t uidBase, Random& random) {
    const Content& content = Content::get();
    std::vector<int> fighters;
    for (const CardKind& kind : content.cards()) {
        if (kind.isFighter()) {
            fighters.push_back(kind.id);
        }
    }
    std::int64_t uid = uidBase;
    for (const char* name : kNames) {
        Player npc = account::fresh(db, uid++, 0);
        npc.generated = 1;
        // Logins are unique in the players table, so the uid is worked in to keep these apart.
        npc.login = "npc:" + std::to_string(npc.uid);
        npc.name = name;
        npc.newbie = 0;
        npc.country = pick(random, 1, kCountries);
        const int level = pick(random, kLowestLevel, kHighestLevel);
        // The row has no level column; the level is kept as the experience that goes with it.
        npc.exp = content.playerLevel(level).exp;
        npc.gold = std::int64_t{pick(random, 1, 400)} * 1000;
        npc.arenaScore = kBaseScore + pick(random, 0, kScoreSpread);
        // The row goes in with its deck still unset, because the deck needs the ucids that
        // cards::add hands out; the save below completes it.
        npc.insert(db);
        std::vector<std::string> deck;
        for (int slot = 0; slot < kTeamSize; ++slot) {
            // Picks are independent, so a team may hold the same kind twice.
            const int cid = fighters[static_cast<std::size_t>(pick(random, 0, static_cast<int>(fighters.size()) - 1))];
            const CardKind& kind = *content.card(cid);
            // A level 10 player gets cards of level 1 to 15, or up to the kind's maxLevel where
            // that is lower.
            OwnedCard card = cards::add(db, npc.uid, cid, pick(random, 1, std::min(kind.maxLevel, level + 5)), 0);
            card.skillLevel = pick(random, 1, 3);
            cards::update(db, card);
            deck.push_back(card.ucidText());
        }
        npc.setDeckSlots(deck);
        npc.save(db);
    }
    // A few lucky draws of theirs, for the ticker of a new realm.
    std::vector<int> legends;
    for (const CardKind& kind : content.cards()) {
        if (kind.isFighter() && kind.stars >= kAnnouncedStars) {
            legends.push_back(kind.id);
        }
    }
    // Card and name are picked separately, so a notice need not match a card that player owns.
    // Content without such high-star fighters gives no notices.
    for (int notice = 0; notice < kNotices && !legends.empty(); ++notice) {
        const int cid = legends[static_cast<std::size_t>(pick(random, 0, static_cast<int>(legends.size()) - 1))];
        db.run(
            "INSERT INTO draw_notices (time, cid, name) VALUES (0, ?, ?)", cid,
            std::string_view(kNames[static_cast<std::size_t>(pick(random, 0, static_cast<int>(kNames.size()) - 1))]));
    }
}

std::vector<std::int64_t> all(Db& db) {
    Statement statement(db, "SELECT uid FROM players WHERE generated = 1 ORDER BY uid");
    std::vector<std::int64_t> list;
    while (statement.step()) {
        list.push_back(statement.integer(0));
    }
    return list;
}

} // namespace localserver::npcs

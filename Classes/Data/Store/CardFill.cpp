/*
 * Converts a card kind's configuration and a player's card entry into card records. `readCardKind`
 * reads the kind once, and `fillOwnedCard` can then apply it to many cards, adding level,
 * experience and the stats for that level. `fillLeaderCard` fills a smaller set of fields straight
 * from the configuration. `isWellTyped` checks the members' types beforehand against the name
 * lists, which must stay in step with what the readers take.
 */
#include "Data/Store/CardFill.h"

#include "Data/CGameData.h"
#include "Data/Store/StoreState.h"

#include "engine/Numeric.h"

#include <algorithm>

namespace {

constexpr int kSellGoldPerLevel = 10;

// Keeps the low 16 bits only: 65537 becomes 1 and -1 becomes 65535.
std::uint16_t low16(JsonReader value) {
    return static_cast<std::uint16_t>(value.asInt());
}

std::uint8_t low8OfText(JsonReader value) {
    return static_cast<std::uint8_t>(value.textAsInt());
}

float growth(JsonReader value) {
    return static_cast<float>(value.asDouble());
}

// Attack alone is held at 0 or above; the other two are taken as computed.
void fillStats(CUserCardInfo& card, const CardKind& kind, int level) {
    card.hp = statAtLevel(kind.hp, kind.hpGrowth, level);
    card.attack = std::max(0, statAtLevel(kind.attack, kind.attackGrowth, level));
    card.recover = statAtLevel(kind.recover, kind.recoverGrowth, level);
}

constexpr const char* kEntryNumbers[] = {"lv", "exp", "sk_lv", "upd_time"};
// Several of these hold numbers written as text, which is why they are read with `textAsInt`.
constexpr const char* kKindTexts[] = {"name", "category", "upg_target", "exp_type",
                                      "star", "skid",     "ctype",      "leader_skid"};
constexpr const char* kKindNumbers[] = {"base_exp", "upg_gold",       "cost",     "max_lv",
                                        "hp",       "hp_growth",      "attack",   "attack_growth",
                                        "recover",  "recover_growth", "sell_gold"};

} // namespace

CardKind readCardKind(JsonReader kind, CardWidths widths) {
    CardKind read;
    CUserCardInfo& card = read.fields;
    card.name = shortText(kind["name"]);
    card.base_exp = kind["base_exp"].asInt();
    card.category = kind["category"].textAsInt();
    card.upg_target = kind["upg_target"].textAsInt();
    const std::string_view expType = kind["exp_type"].asView();
    // An empty text has no first character to take, so it becomes the null character.
    card.exp_type = expType.empty() ? '\0' : expType.front();
    card.star = low8OfText(kind["star"]);
    card.ctype = low8OfText(kind["ctype"]);
    card.leader_skid = kind["leader_skid"].textAsInt();
    card.max_lv = kind["max_lv"].asInt();
    const bool narrow = widths == CardWidths::Narrow;
    // Narrow wraps the gold and the skill: 70000 gold becomes 4464. The cost follows another rule,
    // by which a negative becomes 0.
    card.upg_gold = narrow ? low16(kind["upg_gold"]) : kind["upg_gold"].asInt();
    card.skid = narrow ? static_cast<std::uint16_t>(kind["skid"].textAsInt()) : kind["skid"].textAsInt();
    card.cost = narrow ? std::max(0, kind["cost"].asInt()) : kind["cost"].asInt();
    const JsonReader materials = kind["upg_need"];
    // Surplus materials are ignored; with fewer, the remaining slots keep their defaults.
    const int count = std::min<int>(materials.size(), kEvolutionMaterialCount);
    for (int i = 0; i < count; ++i)
        card.upg_need[i] = CGameData::cidStringToInt(materials.at(i).asView());

    read.hp = low16(kind["hp"]);
    read.attack = low16(kind["attack"]);
    read.recover = low16(kind["recover"]);
    read.sellGold = low16(kind["sell_gold"]);
    read.hpGrowth = growth(kind["hp_growth"]);
    read.attackGrowth = growth(kind["attack_growth"]);
    read.recoverGrowth = growth(kind["recover_growth"]);
    return read;
}

void fillOwnedCard(CUserCardInfo& card, JsonReader entry, const CardKind& kind) {
    // The assignment of `kind.fields` overwrites the whole record, so the caller's ucid and card
    // number are set aside first and put back after it.
    std::string ucid = std::move(card.ucid);
    const int cid = card.cid;
    card = kind.fields;
    card.ucid = std::move(ucid);
    card.cid = cid;
    card.lv = entry["lv"].asInt();
    card.exp = entry["exp"].asInt();
    card.sk_lv = entry["sk_lv"].asInt();
    card.upd_time = entry["upd_time"].asInt();
    fillStats(card, kind, card.lv);
    // Each level above the first adds 10 gold: a base of 100 at level 5 gives 100 + 10 * 4 = 140.
    // The level comes unchecked from the entry, hence the saturated helpers.
    card.sell_gold = engine::saturatedSum(
        kind.sellGold, engine::saturatedProduct(kSellGoldPerLevel, engine::saturatedDifference(card.lv, 1)));
}

void fillLeaderCard(CUserCardInfo& card, int cid, JsonReader kind, int level, int skillLevel) {
    card.cid = cid;
    card.name = shortText(kind["name"]);
    card.category = kind["category"].textAsInt();
    card.star = low8OfText(kind["star"]);
    card.skid = kind["skid"].textAsInt();
    card.ctype = low8OfText(kind["ctype"]);
    card.leader_skid = kind["leader_skid"].textAsInt();
    card.lv = level;
    card.sk_lv = skillLevel;
    card.cost = kind["cost"].asInt();
    card.max_lv = kind["max_lv"].asInt();
    // Needed for the base values and growth rates only. Its `fields` are not copied, so members
    // not set above keep what the caller had.
    const CardKind stats = readCardKind(kind, CardWidths::Whole);
    fillStats(card, stats, level);
}

// A member that a reader starts to use must also join the matching list above, or its type goes
// unchecked. An empty material list passes.
bool isWellTyped(JsonReader entry, JsonReader kind) {
    const auto numbers = [](JsonReader object, const auto& keys) {
        return std::ranges::all_of(keys, [&](const char* key) { return object[key].readsAsNumber(); });
    };
    const auto texts = [](JsonReader object, const auto& keys) {
        return std::ranges::all_of(keys, [&](const char* key) { return object[key].readsAsText(); });
    };
    const auto materials = kind["upg_need"].elements();
    return entry["cid"].readsAsText() && numbers(entry, kEntryNumbers) && texts(kind, kKindTexts) &&
           numbers(kind, kKindNumbers) && std::ranges::all_of(materials, &JsonReader::readsAsText);
}

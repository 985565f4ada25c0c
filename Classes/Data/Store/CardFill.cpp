#include "Data/Store/CardFill.h"

#include "Data/CGameData.h"
#include "Data/Store/StoreState.h"

#include <algorithm>

namespace {

constexpr int kSellGoldPerLevel = 10;

std::uint16_t low16(JsonReader value) {
    return static_cast<std::uint16_t>(value.asInt());
}

std::uint8_t low8OfText(JsonReader value) {
    return static_cast<std::uint8_t>(value.textAsInt());
}

float growth(JsonReader value) {
    return static_cast<float>(value.asDouble());
}

void fillStats(CUserCardInfo& card, JsonReader kind, int level) {
    card.hp = statAtLevel(low16(kind["hp"]), growth(kind["hp_growth"]), level);
    card.attack = std::max(0, statAtLevel(low16(kind["attack"]), growth(kind["attack_growth"]), level));
    card.recover = statAtLevel(low16(kind["recover"]), growth(kind["recover_growth"]), level);
}

constexpr const char* kEntryNumbers[] = {"lv", "exp", "sk_lv", "upd_time"};
constexpr const char* kKindTexts[] = {"name", "category", "upg_target", "exp_type",
                                      "star", "skid",     "ctype",      "leader_skid"};
constexpr const char* kKindNumbers[] = {"base_exp", "upg_gold",       "cost",     "max_lv",
                                        "hp",       "hp_growth",      "attack",   "attack_growth",
                                        "recover",  "recover_growth", "sell_gold"};

} // namespace

void fillOwnedCard(CUserCardInfo& card, JsonReader entry, JsonReader kind, CardWidths widths) {
    card.lv = entry["lv"].asInt();
    card.exp = entry["exp"].asInt();
    card.sk_lv = entry["sk_lv"].asInt();
    card.upd_time = entry["upd_time"].asInt();

    card.name = shortText(kind["name"]);
    card.base_exp = kind["base_exp"].asInt();
    card.category = kind["category"].textAsInt();
    card.upg_target = kind["upg_target"].textAsInt();
    const std::string_view expType = kind["exp_type"].asView();
    card.exp_type = expType.empty() ? '\0' : expType.front();
    card.star = low8OfText(kind["star"]);
    card.ctype = low8OfText(kind["ctype"]);
    card.leader_skid = kind["leader_skid"].textAsInt();
    card.max_lv = kind["max_lv"].asInt();
    if (widths == CardWidths::Narrow) {
        card.upg_gold = low16(kind["upg_gold"]);
        card.skid = static_cast<std::uint16_t>(kind["skid"].textAsInt());
    } else {
        card.upg_gold = kind["upg_gold"].asInt();
        card.skid = kind["skid"].textAsInt();
    }
    card.cost = widths == CardWidths::Narrow ? std::max(0, kind["cost"].asInt()) : kind["cost"].asInt();

    fillStats(card, kind, card.lv);
    card.sell_gold = low16(kind["sell_gold"]) + kSellGoldPerLevel * (card.lv - 1);

    card.upg_need = {};
    const JsonReader materials = kind["upg_need"];
    const int count = std::min<int>(materials.size(), kEvolutionMaterialCount);
    for (int i = 0; i < count; ++i)
        card.upg_need[i] = CGameData::cidStringToInt(materials.at(i).asView());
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
    fillStats(card, kind, level);
}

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

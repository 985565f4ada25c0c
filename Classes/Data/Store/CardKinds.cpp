/*
 * Looks up card kinds in the JSON configuration held by m_protocol and translates between a card's
 * number and its textual key. Lookups build the key with cardKey, while ids found in replies come
 * back through cidStringToInt, so both directions depend on the same suffix. The remaining
 * functions read the album, battle trophies and upgrade results out of server replies, with the
 * tutorial standing in for some of them. Results are built anew on each call; what persists is in
 * m_state, namely the album refresh flag and the skill success percentage.
 */
#include "Data/Store/StoreState.h"

#include "engine/Log.h"
#include "engine/Text.h"

#include <algorithm>

// Card identity, the card kinds of the configuration, and the tables around upgrades.

namespace {

// Used both to build keys and to find where an id's number ends, so a change here alters writing
// and parsing together.
constexpr std::string_view kCardSuffix = "_card";
constexpr int kTrophyCount = 100;
/// In the tutorial, the battle that the player wins at this step yields its own card.
constexpr int kTutorialDrawStep = 4;
// getTrophies reports these card numbers during the tutorial without looking at any reply.
constexpr int kTutorialDrawCard = 49;
constexpr int kTutorialBattleCard = 202;

// Number 49 becomes "49_card", the form in which the "card" table is keyed.
std::string cardKey(int cid) {
    return std::to_string(cid) + std::string(kCardSuffix);
}

/// The part of a card id before the first "_".
std::string_view cardNumberText(std::string_view cid) {
    // Without an underscore find returns npos, and substr then keeps the whole text: "12_card" and
    // "12" both give "12".
    return cid.substr(0, cid.find('_'));
}

} // namespace

// "202_card" gives 202, while text without the suffix gives -1 rather than 0. Callers that narrow
// the result to an unsigned 16-bit field therefore store 65535 for such text.
int CGameData::cidStringToInt(std::string_view cid) {
    const std::size_t suffix = cid.find(kCardSuffix);
    return suffix == std::string_view::npos ? -1 : engine::leadingInt(cid.substr(0, suffix));
}

std::string CGameData::itoString(int number) {
    return std::to_string(number);
}

// The number text is taken over as it stands, never parsed, so "12_card" gives "12_head.png" and
// leading zeros would survive.
std::string CGameData::getHeadNameFromCid(std::string_view cid) {
    return std::string(cardNumberText(cid)) + "_head.png";
}

std::string CGameData::getBodyNameFromCid(std::string_view cid) {
    return std::string(cardNumberText(cid)) + "_body.png";
}

std::string CGameData::getNoFromCid(std::string_view cid) {
    return std::string(cardNumberText(cid));
}

// Only cid 0 yields nullopt. A number that the configuration lacks still yields an info object, so
// a filled optional does not prove that the card exists.
std::optional<CCardBaseInfo> CGameData::getCardBaseInfByCid(std::uint16_t cid) const {
    if (cid == 0)
        return std::nullopt;
    const std::string key = cardKey(cid);
    LOG_TRACE("CGameData::getCardBaseInfByCid %s  ", key.c_str());
    const JsonReader kind = m_protocol->getCfgDic()["card"][key];
    // The configuration keeps some numbers as JSON numbers and others as text, hence the separate
    // readers. Both 16-bit ones keep just the low bits: 70000 would be stored as 4464.
    const auto low16 = [&](const char* member) { return static_cast<std::uint16_t>(kind[member].asInt()); };
    const auto textLow16 = [&](const char* member) { return static_cast<std::uint16_t>(kind[member].textAsInt()); };
    const auto real = [&](const char* member) { return static_cast<float>(kind[member].asDouble()); };

    CCardBaseInfo info;
    info.name = shortText(kind["name"]);
    info.cid = cid;
    info.category = textLow16("category");
    info.upg_target = textLow16("upg_target");
    const std::string_view expType = kind["exp_type"].asView();
    // front() on an empty view is undefined, so a missing type becomes the zero character.
    // Otherwise the first character is kept, the form that getExpByType takes.
    info.exp_type = expType.empty() ? '\0' : expType.front();
    info.base_exp = kind["base_exp"].asInt();
    info.upg_gold = low16("upg_gold");
    info.star = static_cast<std::uint8_t>(kind["star"].textAsInt());
    info.hp = low16("hp");
    info.hp_growth = real("hp_growth");
    info.skid = textLow16("skid");
    info.ctype = static_cast<std::uint8_t>(kind["ctype"].textAsInt());
    info.attack = kind["attack"].asInt();
    info.attack_growth = real("attack_growth");
    info.cost = low16("cost");
    info.leader_skid = textLow16("leader_skid");
    info.sell_gold = low16("sell_gold");
    info.recover = low16("recover");
    info.recover_growth = real("recover_growth");
    info.max_lv = low16("max_lv");
    const JsonReader materials = kind["upg_need"];
    // upg_need has a fixed number of slots, so a longer list is cut off. With a shorter list the
    // remaining slots keep their initial value.
    const int count = std::min<int>(materials.size(), kEvolutionMaterialCount);
    for (int i = 0; i < count; ++i)
        info.upg_need[i] = static_cast<std::uint16_t>(cidStringToInt(materials.at(i).asView()));
    LOG_TRACE("CGameData::getCardBaseInfByCid %d ,%d ", cid, info.hp);
    return info;
}

// The table is addressed by the one-character type and then by the level as text. Negative entries
// are raised to 0, and a missing table also gives 0.
int CGameData::getExpByType(char expType, int level) const {
    const JsonReader tables = m_protocol->getCfgDic()["card_level"]["exp_type"];
    if (tables.empty())
        return 0;
    // A lone char has no terminator, so the view is given its length of 1 explicitly.
    return std::max(0, tables[std::string_view(&expType, 1)][std::to_string(level)].asInt());
}

// Works in two steps: the card entry supplies the skill id, then the skill table is searched for
// an entry with that id. nullopt means that a table is missing or that a nonzero id was not found.
std::optional<SkillInfo> CGameData::GetSkillInfo(int cid) const {
    const JsonReader config = m_protocol->getCfgDic();
    const JsonReader skills = config["upgrade_skill"];
    if (config.empty() || skills.empty() || config["card"].empty())
        return std::nullopt;
    const std::string key = cardKey(cid);
    STORE_DEBUG("strCid:%s", key.c_str());
    const int skillId = config["card"][key]["skid"].textAsInt();
    // The table's keys are positions "0", "1" and so on, not skill ids, which is why a direct
    // lookup by skillId is impossible and each entry's id is compared.
    for (int i = 0; i < skills.size(); ++i) {
        const JsonReader skill = skills[std::to_string(i)];
        if (skill["id"].asInt() == skillId) {
            return SkillInfo{skillId, skill["skillName"].asText(), skill["upType"].asText(),
                             skill["skillType"].textAsInt(), skill["maxLevel"].asInt()};
        }
    }
    // A card without an active skill reads as an empty entry: nothing to level, at no level.
    if (skillId == 0)
        return SkillInfo{};
    return std::nullopt;
}

// nullopt stands for a missing card table alone; an unknown card still produces a result.
std::optional<SkillUpInfo> CGameData::GetSkillCardInfo(int cid) const {
    const JsonReader kinds = m_protocol->getCfgDic()["card"];
    if (kinds.empty())
        return std::nullopt;
    const std::string key = cardKey(cid);
    STORE_DEBUG("strCid:%s", key.c_str());
    const JsonReader kind = kinds[key];
    return SkillUpInfo{kind["skill_type"].textAsInt(), kind["skill_value"].asInt()};
}

// The fallback of 1 covers an unknown upType only. A known row is read as it is, even at a level
// it does not list.
int CGameData::GetSkillValue(const std::string& upType, int level) const {
    const JsonReader row = m_protocol->getCfgDic()["skill_level"][upType];
    return row.empty() ? 1 : row[std::to_string(level)].asInt();
}

bool CGameData::needToReqCollection() const {
    return m_state->needCollection;
}

// Takes back the mark that draws and dungeon entry set through needCollection.
bool CGameData::collectionRequest() {
    m_state->needCollection = false;
    return forward(&GameData::collectionRequest);
}

// Each member such as "12_card" puts its state into slot 12, and slots that the reply does not
// name stay 0. The range check keeps an unexpected number from writing outside the fixed table.
CardCollection CGameData::getCollection() const {
    CardCollection table{};
    for (const auto& [name, state] : m_protocol->getCollectionDic()["collection"].members()) {
        const std::size_t suffix = name.find(kCardSuffix);
        const int index = engine::leadingInt(name.substr(0, suffix));
        if (index >= 0 && index < kCollectionSize)
            table[index] = static_cast<std::uint8_t>(state.asInt());
    }
    return table;
}

std::vector<int> CGameData::getTrophies() const {
    STORE_DEBUG("--begin getTrophies");
    std::vector<int> won;
    // Tutorial battles are answered from the step alone: step 4 gives card 49, any other step card
    // 202.
    if (isNewbie()) {
        won.push_back(getNewbieStep() == kTutorialDrawStep ? kTutorialDrawCard : kTutorialBattleCard);
    } else {
        const JsonReader cards = m_protocol->getTrophiesDic()["get_cards"];
        // At most 100 cards are read, however long the reply is.
        const int count = std::min(cards.size(), kTrophyCount);
        for (int i = 0; i < count; ++i) {
            // Readers stop at the first 0.
            const int cid = cidStringToInt(cards.at(i)["cid"].asView());
            if (cid == 0)
                break;
            won.push_back(cid);
        }
    }
    STORE_DEBUG("--end getTrophies");
    return won;
}

// Gives the ucid of the first card won, or nullopt when the reply has no first card.
std::optional<std::string> CGameData::getNewTrophies() const {
    const JsonReader first = m_protocol->getTrophiesDic()["get_cards"].at(0);
    return first.isNull() ? std::nullopt : std::optional(first["ucid"].asText());
}

// The reply grades success by name and callers get a number: "normal" is 1, "big" is 2, "super" is
// 3, anything else 0. Without a login the tutorial reply is read instead.
int CGameData::getPwUpSucType() const {
    const JsonReader reply = chkLogin() ? m_protocol->getPwUpDic() : m_protocol->getNewbieDic();
    const std::string_view grade = reply["success_type"].asView();
    // The position in this array decides the returned number, so reordering it changes the result.
    constexpr std::string_view kGrades[] = {"normal", "big", "super"};
    const auto found = std::ranges::find(kGrades, grade);
    return found == std::end(kGrades) ? 0 : static_cast<int>(found - std::begin(kGrades)) + 1;
}

// This reply carries the grade as a number already, so no name table is needed.
int CGameData::getSkUpSucType() const {
    return m_protocol->getSkUpDic()["success_type"].asInt();
}

int CGameData::getskillsuccess() const {
    return m_state->skillSuccess;
}

void CGameData::setskillsuccess(int percent) {
    m_state->skillSuccess = percent;
}

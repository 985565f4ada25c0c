#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kTeamSize = 5;
/// The base card and five materials.
constexpr int kCombineQueueSize = 6;
constexpr int kEvolutionMaterialCount = 5;
constexpr int kCollectionSize = 246;

/// The orders of the owned-card list.
enum enCardRangeType : int {
    enCardRangeType_Property,
    enCardRangeType_GetTime,
    enCardRangeType_Attack,
    enCardRangeType_Hp,
    enCardRangeType_Recover,
    enCardRangeType_Lock,
};

enum class EvolutionState : std::uint8_t { None, MaterialsMissing, Ready };

/// One owned card, joined with its kind's configuration, with its stats at its level.
struct CUserCardInfo {
    std::string ucid;
    std::string name;
    int cid = 0;
    int category = 0;
    int upg_target = 0; ///< The card number it evolves into; 0 for none.
    char exp_type = 0;
    int exp = 0;
    int base_exp = 0; ///< Exp per level that it gives as a material.
    int lv = 0;
    int sk_lv = 0;
    int upd_time = 0; ///< Server time at which the player got it.
    int upg_gold = 0;
    std::uint8_t star = 0;
    int hp = 0;
    int skid = 0;
    std::uint8_t ctype = 0; ///< The element.
    int attack = 0;         ///< Never negative.
    int cost = 0;
    int leader_skid = 0;
    int sell_gold = 0;
    int recover = 0;
    int max_lv = 0;
    std::array<int, kEvolutionMaterialCount> upg_need{};  ///< Card numbers; 0 is an empty slot.
    EvolutionState evolutionState = EvolutionState::None; ///< Known only in the owned-card list.
};

/// One card kind of the configuration, with its stats at level 1.
struct CCardBaseInfo {
    std::string name;
    std::uint16_t cid = 0;
    std::uint16_t category = 0;
    std::uint16_t upg_target = 0;
    char exp_type = 0;
    int base_exp = 0;
    std::uint16_t upg_gold = 0;
    std::uint8_t star = 0;
    std::uint16_t hp = 0;
    float hp_growth = 0;
    std::uint16_t skid = 0;
    std::uint8_t ctype = 0;
    int attack = 0;
    float attack_growth = 0;
    std::uint16_t cost = 0;
    std::uint16_t leader_skid = 0;
    std::uint16_t sell_gold = 0;
    std::uint16_t recover = 0;
    float recover_growth = 0;
    std::uint16_t max_lv = 0;
    std::array<std::uint16_t, kEvolutionMaterialCount> upg_need{};
};

/// How an active skill is levelled.
struct SkillInfo {
    int id = 0;
    std::string skillName;
    std::string upType; ///< The row of the skill-level table that prices its levels.
    int skillType = 0;
    int maxLevel = 0;
};

/// A card kind's worth as skill-up material.
struct SkillUpInfo {
    int skill_type = 0;
    int skill_value = 0;
};

struct TeamSlot {
    std::string ucid; ///< Empty in a free slot.
    int cost = 0;
};

/// Slot 0 is the leader.
using CardTeam = std::array<TeamSlot, kTeamSize>;

/// By card number: 0 never met, 1 seen, any other value owned.
using CardCollection = std::array<std::uint8_t, kCollectionSize>;

/// `base` + (`level` - 1) x `growth` in single precision, cut toward zero.
int statAtLevel(std::uint16_t base, float growth, int level);

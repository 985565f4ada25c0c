#pragma once

#include "Data/Records/Cards.h"

#include <array>
#include <string>

/// An arena opponent, a row of the arena's rank list or a row of a rank chart.
struct EnemyInfo {
    std::string nickname;
    int normalScore = 0; ///< In a rank chart, the gold or the level.
    int rank = 0;
    std::array<int, kTeamSize> cardId{}; ///< Slot 0 is the leader; -1 means no card.
    std::array<int, kTeamSize> level{};
    std::string type;
    int uid = 0;
    int endTime = 0; ///< Seconds left in the arena period.
    int rc = 0;      ///< 0, or `kRcMaintenance` in the one record that stands for the maintenance.
};

/// The player's own arena standing.
struct MyPVPInfo {
    int normalScore = 0;
    int normalTimes = 0; ///< Challenges left.
    int benefit = 0;
    int level = 0;
    int rank = 0;
};

/// An entry of the benefit shop, or the result (`succ`, `benefit`) of an exchange or a claim.
struct fulishop {
    int id = 0;
    int type = 0;
    int cost = 0;
    int card = 0;
    int num = 0;
    std::string desc;
    int succ = 0;
    int benefit = 0;
};

struct PvpCard {
    int uid = 0; ///< Its owner.
    int id = 0;
    int cardId = 0;
    int skillLevel = 0;
    int level = 0;
    int maxHp = 0;
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int crit = 0;
    int dodge = 0;
    int ctype = 0;
};

struct PvpSide {
    std::array<PvpCard, kTeamSize> cards{}; ///< A slot without a card is all zero.
    int cardCount = 0;                      ///< 0 to 5.
};

/// The two teams of an arena fight; the challenger is the player.
struct PvplayerInfo {
    int first = 0;
    int challengerWin = 0;
    PvpSide challenger;
    PvpSide beChallenger;
};

struct PvpAction {
    int attackerUid = 0; ///< 0 marks an empty slot.
    int aid = 0;         ///< The attacking card's slot, from 1, as the server sent it.
    int did = 0;         ///< The defending card's slot, likewise.
    int damage = 0;
    int aHp = 0;
    int bHp = 0;    ///< What the defending card has left.
    int status = 0; ///< 0 a hit, 1 a critical hit, 2 a dodge.
    int skillId = 0;
};

struct PvpRoundRecord {
    int rounds = 0; ///< Of the whole fight, counting empty rounds, which get no record.
    int overMaxRound = 0;
    std::array<PvpAction, kTeamSize> actions{};
};

struct PvpReward {
    int scoreGained = 0;
    int benefitGained = 0;
    int scoreTotal = 0;
    int benefitTotal = 0;
};

/// An interaction reward.
struct HudongReward {
    int id = 0;
    int rankType = 0;
    std::string rank;
    int type = 0;
    int card = 0;
    int num = 0;
    std::string prizeDesc;
    std::string desc;
    int enable = 0; ///< 1 when reached.
    int isGet = 0;  ///< 1 when claimed.
    int rc = 0;     ///< As `EnemyInfo::rc`.
};

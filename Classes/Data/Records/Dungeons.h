#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// The server's names of the three dungeon kinds.
constexpr const char* kDungeonNormal = "normal";
constexpr const char* kDungeonSpecial = "special";
constexpr const char* kDungeonWeekly = "weekly";

/// Statuses of floors and rooms; any other value means entered but not cleared.
constexpr int kDgStatusNew = 0;
constexpr int kDgStatusCleared = 2;

/// Values of `CSpecialDgInfo::kind`.
constexpr std::uint8_t kFloorKindSpecial = 1;
constexpr std::uint8_t kFloorKindWeekly = 2;

constexpr std::uint8_t kDiamondKindCount = 6;
/// Element numbers.
using DiamondKinds = std::array<std::uint8_t, kDiamondKindCount>;

struct CDgRoomInfo {
    std::string name;
    std::uint16_t stamina = 0; ///< With the factor of a running event.
    std::uint16_t steps = 0;
    std::uint8_t status = 0;
};

/// What floors of every kind have.
struct DgFloorInfo {
    std::vector<CDgRoomInfo> rooms;
    std::string name;
    std::string effectName;
    /// In server time: the event of a normal floor, the opening hours of any other.
    int effectStart = 0;
    int effectEnd = 0;
    int left = 0; ///< Seconds to `effectEnd`; 0 outside the window.
    std::uint8_t status = 0;
    int dungeon_type = 0; ///< The number of the battle background.
};

struct CNmlDgInfo : DgFloorInfo {};

/// A special or weekly floor.
struct CSpecialDgInfo : DgFloorInfo {
    std::uint8_t kind = 0;
    int floorId = 0;
    std::uint8_t diamondNum = 0; ///< 6 means every kind.
    DiamondKinds diamondType{};
};

struct CDgMonsterInfo {
    std::int16_t cid = 0;      ///< The card that shows the monster.
    std::int16_t drop_cid = 0; ///< 0 for none.
    std::uint16_t drop_lv = 0;
    std::uint16_t attack = 0;
    std::uint16_t attack_turn = 0;
    int defense = 0;
    int drop_exp = 0;
    int drop_gold = 0;    ///< Of the monster kind.
    int stepDropGold = 0; ///< Of this monster in this step.
    int hp = 0;
    std::uint8_t ctype = 0;
    std::uint16_t init_attack_turn = 0;
};

/// One wave of a room. It may hold any number of monsters, or none.
struct CDgStepInfo {
    std::vector<CDgMonsterInfo> monsters;
    int gold_box = 0;
};

/// The stone kinds that the board may deal: always one to six, each a valid element number.
struct CAvailDiamond {
    std::uint8_t diamondNum = kDiamondKindCount;
    DiamondKinds diamondType{0, 1, 2, 3, 4, 5};

    /// Takes the first `count` kinds. A count above 5, or no valid kind at all, means every kind.
    void set(std::uint8_t count, const DiamondKinds& kinds);
    void setAllAvail() { *this = {}; }
};

struct CDgStatus {};

/*
 * Walks the tables behind `Content::get()` and checks that they fit together: the ids that cards,
 * monsters, floors and draws name must lead to entries that exist. Further tests check that normal
 * floors grow harder, that `configuration` sends only what a device lacks, and that a new team can
 * survive its first battles. Nothing here needs a running server. The loops mostly use EXPECT and
 * print an id or name, so one run lists all the bad entries it meets.
 */
#include "localserver/Content.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <set>

using namespace localserver;

namespace {

// How many different skills the cards use between them; the second figure is also the highest
// leader skill id allowed.
constexpr int kActiveSkills = 80;
constexpr int kLeaderSkills = 46;

// Relies on `card` answering null for an id it does not have. Where 0 stands for "none", the
// caller has to sort it out first.
bool known(int card) {
    return Content::get().card(card) != nullptr;
}

TEST(ContentTest, EveryCardNamesKnownSkillsStagesAndMaterials) {
    const Content& content = Content::get();
    ASSERT_EQ(content.cards().size(), 245U);
    std::set<std::string> names;
    std::set<int> active;
    std::set<int> leader;
    for (const CardKind& card : content.cards()) {
        // `insert` reports false in `second` when the name is already in the set.
        EXPECT_TRUE(names.insert(card.name).second) << card.name << " is named twice";
        EXPECT_FALSE(card.name.empty()) << card.id;
        EXPECT_GE(card.maxLevel, 1) << card.id;
        // Asks for the top level, so experience figures that stop short of what the card can reach
        // show up as an exception.
        EXPECT_NO_THROW(content.cardExp(card, card.maxLevel)) << card.id;
        // 0 means the card has no skill; it is neither looked up nor counted.
        if (card.skill) {
            EXPECT_NE(content.skill(card.skill), nullptr) << card.id;
            active.insert(card.skill);
        }
        if (card.leaderSkill) {
            EXPECT_LE(card.leaderSkill, kLeaderSkills) << card.id;
            leader.insert(card.leaderSkill);
        }
        if (card.evolvesTo) {
            // The stages of a card have consecutive ids: card 1 evolves into card 2.
            EXPECT_EQ(card.evolvesTo, card.id + 1) << card.id;
            EXPECT_TRUE(known(card.evolvesTo)) << card.id;
            // The evolution call carries its materials in a list of five places, so a longer
            // recipe could not be sent.
            EXPECT_LE(card.materials.size(), 5U) << card.id;
            for (const int material : card.materials) {
                EXPECT_TRUE(known(material)) << card.id;
            }
        }
    }
    EXPECT_EQ(active.size(), static_cast<std::size_t>(kActiveSkills));
    // With no id above 46, 46 different ones mean that, as long as ids are positive, each from 1
    // to 46 belongs to some card.
    EXPECT_EQ(leader.size(), static_cast<std::size_t>(kLeaderSkills));
}

TEST(ContentTest, TheBoxHoldsMaterialExpAndSkillUpCards) {
    std::set<Category> categories;
    std::set<int> skillTypes;
    for (const CardKind& card : Content::get().cards()) {
        categories.insert(card.category);
        if (card.category == Category::SkillUp) {
            // Collected over all cards first, because the loop over the skills below needs the
            // complete set.
            skillTypes.insert(card.skillType);
            EXPECT_GT(card.skillValue, 0) << card.id;
        }
    }
    EXPECT_TRUE(categories.count(Category::Material) && categories.count(Category::Exp) &&
                categories.count(Category::SkillUp));
    // Each kind of skill has a skill-up card that counts double for it.
    for (const Skill& skill : Content::get().skills()) {
        EXPECT_TRUE(skillTypes.count(skill.type)) << skill.id;
        EXPECT_TRUE(Content::get().skillTables().count(skill.table)) << skill.id;
        EXPECT_TRUE(languageBag().isMember(skill.nameKey)) << skill.nameKey;
        // The description has its own entry, under the name's key with "Dsp" added.
        EXPECT_TRUE(languageBag().isMember(skill.nameKey + "Dsp")) << skill.nameKey;
    }
}

TEST(ContentTest, MonstersFloorsAndDrawsNameWhatExists) {
    const Content& content = Content::get();
    for (const MonsterKind& monster : content.monsters()) {
        EXPECT_TRUE(known(monster.card)) << monster.id;
        // A `dropCard` of 0 means that the monster leaves no card.
        EXPECT_TRUE(monster.dropCard == 0 || known(monster.dropCard)) << monster.id;
        EXPECT_GT(monster.hp, 0) << monster.id;
    }
    for (const FloorKind kind : {FloorKind::Normal, FloorKind::Special, FloorKind::Weekly}) {
        for (const Floor& floor : content.floors(kind)) {
            EXPECT_FALSE(floor.rooms.empty()) << floor.name;
            for (const Room& room : floor.rooms) {
                // A room is a row of steps, and a step is the group of monster ids met together.
                for (const std::vector<int>& step : room.steps) {
                    for (const int monster : step) {
                        EXPECT_NE(content.monster(monster), nullptr) << floor.name;
                    }
                }
            }
        }
    }
    for (const Draw draw : {Draw::FriendCards, Draw::CoinCards, Draw::FriendWeapons, Draw::CoinWeapons}) {
        for (const DrawTier& tier : content.pool(draw)) {
            EXPECT_GT(tier.weight, 0);
            for (const int card : tier.cards) {
                EXPECT_TRUE(known(card)) << card;
            }
        }
    }
    const Tutorial& tutorial = content.tutorial();
    EXPECT_TRUE(known(tutorial.drawnCard) && known(tutorial.material));
    for (const std::vector<int>& battle : tutorial.battles) {
        for (const int monster : battle) {
            EXPECT_NE(content.monster(monster), nullptr);
        }
    }
}

// Adds up the hit points of every monster on the floor; one that appears twice counts twice. The
// ids must exist, since the result of `monster` is used at once.
int strength(const Floor& floor) {
    int total = 0;
    for (const Room& room : floor.rooms) {
        for (const std::vector<int>& step : room.steps) {
            for (const int monster : step) {
                total += Content::get().monster(monster)->hp;
            }
        }
    }
    return total;
}

TEST(ContentTest, NormalFloorsGrowHarderAndEventFloorsHaveTheirRules) {
    const Content& content = Content::get();
    const std::vector<Floor>& normal = content.floors(FloorKind::Normal);
    ASSERT_GE(normal.size(), 10U);
    // Starts at 1 so that there is a floor before it. The comparison is strict: two neighbours of
    // equal strength fail.
    for (std::size_t index = 1; index < normal.size(); ++index) {
        EXPECT_GT(strength(normal[index]), strength(normal[index - 1])) << normal[index].name;
    }
    bool limitedStones = false;
    for (const Floor& floor : content.floors(FloorKind::Special)) {
        EXPECT_NE(floor.effect.id, 0) << floor.name;
        // One special floor with a limit on stones is enough; the flag stays set once it is found.
        limitedStones = limitedStones || !floor.stones.empty();
    }
    EXPECT_TRUE(limitedStones);
    for (const Floor& floor : content.floors(FloorKind::Weekly)) {
        EXPECT_FALSE(floor.weekdays.empty()) << floor.name;
        EXPECT_NE(floor.effect.id, 0) << floor.name;
    }
    EXPECT_EQ(content.common().drawPoints, 200);
    EXPECT_EQ(content.common().drawCoins, 30);
}

TEST(ContentTest, TheConfigurationLeavesOutWhatTheDeviceHolds) {
    // A device that holds nothing is sent the version of every section. Those versions are handed
    // back below, as if the device had stored them.
    const Json::Value first = configuration({}, 0);
    std::map<std::string, std::string> held;
    for (const std::string& section : first["ver"].getMemberNames()) {
        EXPECT_NE(first["ver"][section].asString(), "0") << section;
        held[section] = first["ver"][section].asString();
    }
    EXPECT_EQ(first["card"].size(), 245U);
    const Json::Value again = configuration(held, 0);
    for (const std::string& section : again["ver"].getMemberNames()) {
        // "0" in place of a version marks a section the device already has.
        EXPECT_EQ(again["ver"][section].asString(), "0") << section;
    }
    EXPECT_FALSE(again.isMember("card"));
    EXPECT_FALSE(again["dungeon"].isMember("normal"));
    // The dungeon section still comes, but without the normal floors: the special ones are sent
    // even to a device that is up to date.
    EXPECT_TRUE(again["dungeon"].isMember("special"));
}

// A rough bound: the first team, at level 1 with the tutorial's draw, strikes with each card only every third move,
// while every monster of a step keeps attacking until the whole step falls. It must still live through each room
// of the first two floors.
TEST(ContentTest, TheFirstTeamCanWinTheFirstFloors) {
    constexpr int kMovesPerStrike = 3;
    const Content& content = Content::get();
    for (const auto& [kingdom, lineup] : content.tutorial().teams) {
        std::vector<int> team = lineup;
        // `team` is a copy, so the drawn card does not end up in the shared content.
        team.push_back(content.tutorial().drawnCard);
        int attack = 0;
        int hp = 0;
        for (const int cid : team) {
            // The figures are indexed by level, so 1 is the value at level 1.
            attack += content.card(cid)->attack.at(1);
            hp += content.card(cid)->hp.at(1);
        }
        for (int floorId = 1; floorId <= 2; ++floorId) {
            for (const Room& room : content.floor(FloorKind::Normal, floorId)->rooms) {
                // Damage adds up over the steps of a room and starts again at 0 in the next room.
                double taken = 0;
                for (const std::vector<int>& step : room.steps) {
                    int stepHp = 0;
                    for (const int monster : step) {
                        stepHp += content.monster(monster)->hp;
                    }
                    // Strikes are rounded up: 250 hit points against an attack of 100 give (250 +
                    // 99) / 100 = 3 strikes, so 9 moves.
                    const int moves = kMovesPerStrike * ((stepHp + attack - 1) / attack);
                    for (const int monster : step) {
                        const MonsterKind& kind = *content.monster(monster);
                        // A monster attacks once in `turns` moves. With attack 50, 9 moves and 4
                        // turns it deals 112.5; the cast keeps the fraction.
                        taken += static_cast<double>(kind.attack) * moves / kind.turns;
                    }
                }
                // Damage equal to the team's hit points already counts as a defeat.
                EXPECT_LT(taken, hp) << "kingdom " << kingdom << ", " << room.name;
            }
        }
    }
}

} // namespace

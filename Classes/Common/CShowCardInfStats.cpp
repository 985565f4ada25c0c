/*
 * Writes the figures and skill texts onto the card view. Each label starts from a constant look,
 * which is copied and adjusted where a card kind needs another box or a line another place. Owned
 * cards get their level, exp and skill level; card kinds show what the kind itself defines. Skill
 * names and descriptions come from the skill library by id, and exp totals come from the game data
 * by exp type and level.
 */
#include "Common/CShowCardInf.h"

#include "Common/RowParts.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Rules/CSkillLib.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <array>

using engine::Align;
using engine::Vec2;
using rows::LabelSpec;

namespace {
constexpr Vec2 kCorner{0, 0};
constexpr LabelSpec kStat{24, {172, 30}, Align::Right, {140, 310}, engine::kWhite, rows::kShadow, 0, kCorner};
constexpr float kBaseStatWidth = 168;
// Heights for hp, attack and recovery, in that order.
constexpr std::array<float, 3> kStatRows{310, 275, 238};
constexpr LabelSpec kLevel{24, {120, 30}, Align::Left, {385, 310}, engine::kWhite, rows::kShadow, 0, kCorner};
constexpr LabelSpec kMaxLevel{24, {250, 30}, Align::Left, {440, 274}, engine::kWhite, rows::kShadow, 0, kCorner};
constexpr LabelSpec kCost{24, {120, 24}, Align::Left, {560, 316}, engine::kWhite, rows::kShadow, 0, kCorner};
constexpr LabelSpec kBaseCost{22, {108, 24}, Align::Left, {560, 316}, engine::kWhite, rows::kShadow, 0, kCorner};
constexpr LabelSpec kExpNeeded{24, {300, 30}, Align::Left, {540, 238}, engine::kWhite, rows::kShadow, 0, kCorner};
constexpr Vec2 kBarAt{340, 220};
constexpr Vec2 kFillAt{350, 220};

constexpr engine::Color kDescriptionColor{17, 35, 60};
constexpr LabelSpec kSkillName{24, {300, 30}, Align::Left, {128, 168}, {21, 168, 254}, rows::kNoShadow, 0, kCorner};
constexpr engine::Size kBaseSkillNameBox{200, 25};
// The place is left empty here, since every use sets it together with the font size.
constexpr LabelSpec kSkillFigure{24, {150, 30}, Align::Right, {}, engine::kWhite, rows::kNoShadow, 0, {1, 0}};
constexpr LabelSpec kSkillText{24, {500, 25}, Align::Left, {80, 126}, kDescriptionColor, rows::kNoShadow, 0, kCorner};
constexpr LabelSpec kLeaderName{24, {200, 25}, Align::Left, {160, 78}, {254, 203, 0}, rows::kNoShadow, 0, kCorner};
constexpr engine::Size kBaseLeaderNameBox{500, 25};
constexpr Vec2 kLeaderTextAt{80, 38};

// Takes the look by value, so the shared constant stays as it is.
LabelSpec with(LabelSpec labelLook, Vec2 at, float fontSize) {
    labelLook.at = at;
    labelLook.fontSize = fontSize;
    return labelLook;
}
} // namespace

void CShowCardInf::addStats(const Card& card, bool withExp) {
    LabelSpec stat = kStat;
    if (!card.owned)
        stat.box.width = kBaseStatWidth;
    // The order must match kStatRows: the index picks the value and its height together.
    const std::array values{card.hp, card.attack, card.recover};
    for (std::size_t i = 0; i < values.size(); ++i) {
        stat.at.y = kStatRows[i];
        rows::label(*this, std::to_string(values[i]), stat);
    }
    // Compared for equality, so a level above the maximum is written as a number, and the exp line
    // below is left out for it as well.
    const bool atMaximum = card.level == card.maxLevel;
    if (card.owned)
        rows::label(*this, atMaximum ? localized("max") : std::to_string(card.level), kLevel);
    rows::label(*this, std::to_string(card.maxLevel), kMaxLevel);
    if (card.owned && withExp && card.level < card.maxLevel)
        addExpLine(card);
    rows::label(*this, std::to_string(card.cost), card.owned ? kCost : kBaseCost);
}

// Exp values are running totals, not amounts within a level. With 1000 for this level, 1500 for
// the next and a card at 1200, the label says 300 and the bar is filled to 200 / 500 = 0.4.
void CShowCardInf::addExpLine(const Card& card) {
    CGameData& store = *CGameData::Inst();
    const int current = store.getExpByType(card.expType, card.level);
    const int next = store.getExpByType(card.expType, card.level + 1);
    // Without an exp table the next total is 0: nothing is needed rather than a negative amount.
    rows::label(*this, std::to_string(std::max(next - card.exp, 0)), kExpNeeded);
    auto frame = addChild(engine::Sprite::fromFrame("pa_information bar.png"));
    frame->setAnchorPoint({0, 0.5});
    frame->setPosition(kBarAt);
    auto fill = addChild(engine::Sprite::fromFrame("pa_information bar2.png"));
    // Held at its left edge, so scaling in x makes the bar grow to the right.
    fill->setAnchorPoint({0, 0.5});
    fill->setPosition(kFillAt);
    // Two equal totals (no table) leave the bar empty.
    fill->setScaleX(next > current ? static_cast<float>(card.exp - current) / static_cast<float>(next - current) : 0);
}

void CShowCardInf::addSkills(const Card& card) {
    const CSkillLib& skills = *CSkillLib::Ins();
    const CManSkillInfo* skill = skills.getManSkill(card.skill);
    // A card kind is described at skill level 1, whatever the record says.
    const int level = card.owned ? card.skillLevel : 1;
    // The library may not know the id; the cooldown is then 0, and the tests below check the
    // pointer again before they read the maximum level.
    const int coolDown = skill ? skill->coolDown(level) : 0;

    LabelSpec name = kSkillName;
    if (!card.owned)
        name.box = kBaseSkillNameBox;
    // Id 0 means no skill and gets the word for nothing, while an id without a name in the library
    // gives an empty label.
    rows::wholeLabel(*this, card.skill != 0 ? skills.getManSkillName(card.skill).value_or("") : localized("nothing"),
                     name);
    if (!card.owned)
        LOG_DEBUG("GameData", "show 7");
    // Without a skill there are no figures and no description, just the name line above.
    if (card.skill > 0) {
        if (card.owned) {
            // At its maximum the skill level is replaced by a word, which has its own place and a
            // smaller font than the number. If the skill is unknown, the number is shown.
            if (skill && level == skill->m_maxLevel)
                rows::label(*this, localized("max") + " ", with(kSkillFigure, {497, 166}, 21));
            else
                rows::label(*this, std::to_string(level), with(kSkillFigure, {468, 167}, 23));
            rows::label(*this, std::to_string(coolDown), with(kSkillFigure, {570, 166}, 22));
        } else {
            const bool single = skill && skill->m_maxLevel == 1;
            const std::string levelText = single ? localized("max") + " " + std::to_string(coolDown) + " " : "1";
            rows::label(*this, levelText, with(kSkillFigure, {470, 168}, 24));
            rows::label(*this, std::to_string(coolDown), with(kSkillFigure, {580, 168}, 24));
        }
        rows::wholeLabel(*this, skills.getManSkillDsp(card.skill).value_or(""), kSkillText);
    }
    if (!card.owned)
        LOG_DEBUG("GameData", "show 8");

    LabelSpec leader = kLeaderName;
    if (!card.owned)
        leader.box = kBaseLeaderNameBox;
    // Follows the same rule as the skill name: 0 gives the word for nothing, and a missing name
    // gives an empty label.
    rows::wholeLabel(
        *this, card.leaderSkill != 0 ? skills.getAutoSkillName(card.leaderSkill).value_or("") : localized("nothing"),
        leader);
    // The leader skill's text shares the look of the skill's text and differs in its place alone.
    LabelSpec leaderText = kSkillText;
    leaderText.at = kLeaderTextAt;
    // Looked up without a test for 0; where the library returns no text, an empty label is added.
    rows::wholeLabel(*this, skills.getAutoSkillDsp(card.leaderSkill).value_or(""), leaderText);
    if (!card.owned)
        LOG_DEBUG("GameData", "show 9");
}

/*
 * Keeps a monster's HP, armor and attack counter through the battle, picks the target an element
 * hurts most and lays out the row of monsters. Skills set a delay or an armor break, and
 * `takeTurn` runs both down.
 */
#include "Rules/Monster.h"

#include "Rules/Damage.h"
#include "engine/Numeric.h"

using namespace engine;

void Monster::lose(int damage) {
    hp = saturatedDifference(hp, damage);
}

void Monster::delay(int turns) {
    delayed = true;
    counter = saturatedSum(counter, turns);
}

void Monster::breakArmor(float share, int turns) {
    armorBreakTurns = turns;
    armor = scaled(baseArmor, 1 - share);
}

int Monster::takeTurn() {
    // The armor returns on the last turn of the break, even if the monster does not attack then.
    if (isArmorBroken() && --armorBreakTurns == 0)
        armor = baseArmor;
    // A counter of 3 gives 0, 0 and then the attack.
    if (counter > 1) {
        --counter;
        return 0;
    }
    counter = attackTurns;
    delayed = false;
    return attack;
}

std::optional<int> weakestMonster(std::span<const Monster> monsters, int element) {
    std::optional<int> weakest;
    float highest = 0;
    for (int i = 0; i < std::ssize(monsters); ++i) {
        const float factor = elementFactor(element, monsters[i].element);
        // The strict comparison keeps the first of equals, and starting from 0 lets even a factor
        // of 0.5 qualify.
        if (monsters[i].isAlive() && factor > highest) {
            weakest = i;
            highest = factor;
        }
    }
    return weakest;
}

std::vector<float> monsterCentres(std::span<const float> widths) {
    constexpr int kRowWidth = 640;
    const int count = static_cast<int>(widths.size());
    int total = 0;
    for (const float width : widths)
        total = truncated(static_cast<float>(total) + width);
    const bool fits = total <= kRowWidth;
    // Widths 100 and 200 leave 340, so each of the three gaps is 113 and the centres are 163 and
    // 426.
    const int gap = fits ? (kRowWidth - total) / (count + 1) : 0;
    // Too wide a row gives each monster a whole share of it.
    const int share = count > 0 ? kRowWidth / count : 0;

    std::vector<float> centres;
    centres.reserve(widths.size());
    int x = 0;
    for (const float ownWidth : widths) {
        const float width = fits ? ownWidth : static_cast<float>(share);
        centres.push_back(static_cast<float>(x + gap) + width / 2);
        x = truncated(centres.back() + width / 2);
    }
    return centres;
}

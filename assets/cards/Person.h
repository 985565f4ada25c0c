/*
 * Turns a card into the settled traits of a portrait: colours, face, headgear and weapon. The
 * constructor takes its choices from one Dice seeded by the lineage, so the order of the draws is
 * part of the result, and a draw added or moved changes those after it.
 */
#pragma once

#include "assets/cards/Figure.h"

#include <array>

namespace art {

constexpr std::array kSkins{Tone{rgb(0xffe3c4), rgb(0xf2bf93), rgb(0xa86e47)},
                            Tone{rgb(0xf7d2a8), rgb(0xdba472), rgb(0x8e5a33)},
                            Tone{rgb(0xeec39a), rgb(0xc98f5e), rgb(0x74472a)}};
// The last shade is kept for elders; the ordinary draw picks from the first two only.
constexpr std::array kHair{rgb(0x1b1412), rgb(0x35231a), rgb(0x8d8680)};

// A new weapon needs a case in weapon() in People.cpp, whose switch has no default, and a look at
// gripOf().
enum class Weapon { Spear, Halberd, Sword, Bow, Fan, Staff, Glaive };

struct Person {
    Traits traits;
    Tone armour;
    Tone trim;
    Tone skin;
    Colour hair;
    Weapon weapon;
    int beard;  ///< 0 none, 1 moustache, 2 goatee, 3 long, 4 full
    int helmet; ///< a variant of the look's headgear
    int brow;   ///< how fierce
    double faceWidth;
    bool lady;

    explicit Person(const CardLook& card) : traits(card) {
        Dice lineage(traits.lineage * 131 + 5);
        armour = shadeFor(armourTone(card.element, lineage.below(3)), card.element, traits.lineage);
        // The coin is tossed only when neither stage nor stars have earned gold.
        trim = card.stage >= 1 || card.stars >= 5 ? kGold : lineage.chance(0.5) ? kBronze : kSilver;
        skin = kSkins.at(static_cast<std::size_t>(lineage.below(3)));
        lady = card.look == "lady";
        // Only a sage rolls for age, since the test on the look comes first.
        const bool elder = card.look == "sage" && lineage.chance(0.5);
        hair = elder ? kHair[2] : kHair.at(static_cast<std::size_t>(lineage.below(2)));
        // A sage gets 2 or 3, so always a beard; others range from 0 to 4.
        beard = lady ? 0 : card.look == "sage" ? 2 + lineage.below(2) : lineage.below(5);
        helmet = lineage.below(3);
        brow = lineage.below(3);
        faceWidth = lineage.between(50, 58);
        // Returns a copy, as the list's storage ends with the call. The list must not be empty.
        const auto choose = [&](std::initializer_list<Weapon> options) {
            return *(options.begin() + lineage.below(static_cast<int>(options.size())));
        };
        if (card.look == "archer")
            weapon = Weapon::Bow;
        else if (card.look == "sage")
            weapon = choose({Weapon::Fan, Weapon::Staff});
        else if (card.look == "lady")
            weapon = choose({Weapon::Sword, Weapon::Fan, Weapon::Bow});
        else if (card.look == "soldier")
            weapon = choose({Weapon::Spear, Weapon::Sword, Weapon::Halberd});
        else
            weapon = choose({Weapon::Spear, Weapon::Halberd, Weapon::Sword, Weapon::Glaive});
    }
};

/// The face with its features and beard, and the headgear of the look; the head is centred at (100, 96).
void head(Canvas& canvas, const Person& p);

} // namespace art

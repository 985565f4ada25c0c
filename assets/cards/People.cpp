#include "assets/cards/Figure.h"
#include "assets/cards/Parts.h"

#include "assets/studio/Ornament.h"

namespace art {
namespace {

constexpr Size kSpace{200, 280};
constexpr Point kHead{100, 96};

constexpr std::array kSkins{Tone{rgb(0xffe3c4), rgb(0xf2bf93), rgb(0xa86e47)},
                            Tone{rgb(0xf7d2a8), rgb(0xdba472), rgb(0x8e5a33)},
                            Tone{rgb(0xeec39a), rgb(0xc98f5e), rgb(0x74472a)}};
constexpr std::array kHair{rgb(0x1b1412), rgb(0x35231a), rgb(0x8d8680)};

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
    bool lady;

    explicit Person(const CardLook& card) : traits(card) {
        Dice& dice = traits.dice;
        Dice lineage(traits.lineage * 131 + 5);
        armour = armourTone(card.element, lineage.below(3));
        trim = card.stage >= 1 || card.stars >= 5 ? kGold : lineage.chance(0.5) ? kBronze : kSilver;
        skin = kSkins.at(static_cast<std::size_t>(lineage.below(3)));
        lady = card.look == "lady";
        const bool elder = card.look == "sage" && lineage.chance(0.5);
        hair = elder ? kHair[2] : kHair.at(static_cast<std::size_t>(lineage.below(2)));
        beard = lady ? 0 : card.look == "sage" ? 2 + lineage.below(2) : lineage.below(5);
        helmet = lineage.below(3);
        brow = lineage.below(3);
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
        dice.between(0, 1);
    }
};

void banner(Canvas& canvas, const Person& p) {
    const Tone flag = toneOf(p.traits.card.element);
    const double top = 10;
    canvas.stroke(line({34, top - 4}, {34, 280}), kInk, 6);
    canvas.stroke(line({34, top - 4}, {34, 280}), vertical({30, 0, 8, 280}, kBronze.light, kBronze.dark), 3.5);
    const Path cloth = svg("M36 14 C56 10 76 18 96 12 V104 L80 92 L66 108 L52 94 L36 106Z");
    relief(canvas, cloth, {flag.mid, flag.mid.mixed(flag.dark, 0.4), flag.dark}, 1.2);
    canvas.stroke(svg("M36 22 C56 18 76 26 96 20"), p.trim.light.alpha(0.8), 2);
    const Path emblem = emblemPath(p.traits.card.element, {50, 34, 32, 40});
    canvas.fill(emblem, p.trim.light.alpha(0.9));
    canvas.fill(circle({34, top - 6}, 5), domed(Rect::around({34, top - 6}, 10, 10), kGold));
}

void weapon(Canvas& canvas, const Person& p) {
    const Tone steel = kSilver;
    const auto shaft = [&](Point from, Point to, double width) {
        canvas.stroke(line(from, to), kInk, width + 2.5);
        canvas.stroke(line(from, to), vertical({from.x, from.y, 4, to.y - from.y}, rgb(0x8a4b22), rgb(0x3d1d0c)),
                      width);
    };
    switch (p.weapon) {
    case Weapon::Spear:
    case Weapon::Halberd:
    case Weapon::Glaive:
        shaft({168, 6}, {176, 280}, 5);
        if (p.weapon == Weapon::Spear)
            relief(canvas, svg("M168 -6 L176 28 L168 40 L160 28Z"), steel, 1.2);
        else if (p.weapon == Weapon::Halberd)
            relief(canvas, svg("M168 -6 L174 30 L162 30Z M172 22 C190 18 196 34 190 48 C186 38 180 34 172 34Z"), steel,
                   1.2);
        else
            relief(canvas, svg("M164 40 C150 20 156 0 176 -8 C174 10 180 26 172 42Z"), steel, 1.2);
        canvas.fill(ellipse({160, 38, 18, 10}), p.armour.mid);
        break;
    case Weapon::Sword:
        relief(canvas, svg("M150 30 L160 22 L186 148 L176 152Z"), steel, 1.2);
        relief(canvas, svg("M170 150 L194 140 L196 148 L172 158Z"), p.trim, 1.2);
        break;
    case Weapon::Bow:
        canvas.stroke(svg("M176 10 C206 70 206 170 176 230"), kInk, 7);
        canvas.stroke(svg("M176 10 C206 70 206 170 176 230"),
                      vertical({170, 10, 40, 220}, rgb(0xa0622d), rgb(0x4a2610)), 4);
        canvas.stroke(line({176, 10}, {176, 230}), kPaper.light, 1.2);
        break;
    case Weapon::Fan:
        break; // held in front, drawn with the body
    case Weapon::Staff:
        shaft({166, 20}, {172, 280}, 5);
        relief(canvas, circle({165, 18}, 10), kJade, 1.2);
        break;
    }
}

void cape(Canvas& canvas, const Person& p) {
    const Tone cloth =
        p.traits.card.stage >= 2 ? kLacquer : Tone{kLacquer.mid, kLacquer.dark, kLacquer.dark.darker(0.4)};
    relief(canvas, svg("M40 150 C20 200 14 250 6 280 H194 C186 250 180 200 160 150Z"), cloth, 1.5);
}

void armouredBody(Canvas& canvas, const Person& p) {
    const Path torso = svg("M44 148 C70 136 130 136 156 148 L174 280 H26Z");
    relief(canvas, torso, p.armour, 1.5);
    canvas.clipped(torso, [&] { waveScales(canvas, {26, 170, 148, 110}, 9, p.armour.dark.alpha(0.55)); });
    // Plates of the skirt below the belt.
    canvas.clipped(torso, [&] {
        for (int i = 0; i < 6; ++i)
            relief(canvas, rounded({30.0 + i * 24, 246, 22, 40}, 4), {p.armour.light, p.armour.mid, p.armour.dark}, 1);
    });
    // A belt, and the round mirror that guards the heart.
    canvas.fill(rectangle({40, 236, 120, 12}), vertical({40, 236, 120, 12}, p.trim.mid, p.trim.dark));
    relief(canvas, circle({100, 196}, 17), p.trim, 1.2);
    canvas.fill(circle({100, 196}, 9), domed(Rect::around({100, 196}, 18, 18), kSilver));
    // Shoulder guards, as beast heads for the grander forms.
    canvas.mirrored(100, [&] {
        const Path guard = svg("M20 176 C16 150 36 136 64 142 C70 156 64 172 52 180 C40 176 30 178 20 176Z");
        relief(canvas, guard, p.armour, 1.5);
        canvas.clipped(guard, [&] { waveScales(canvas, {16, 136, 54, 46}, 7, p.trim.mid.alpha(0.8)); });
        if (p.traits.card.stage >= 1)
            relief(canvas, circle({42, 152}, 7), p.trim, 1);
    });
}

void robedBody(Canvas& canvas, const Person& p) {
    const Tone robe = p.lady ? Tone{p.armour.light, p.armour.mid, p.armour.dark} : p.armour;
    const Path torso = svg("M48 146 C72 134 128 134 152 146 C168 190 178 240 184 280 H16 C22 240 32 190 48 146Z");
    relief(canvas, torso, robe, 1.5);
    // Embroidery: a panel down the front with clouds, and a hem of frets.
    canvas.clipped(torso, [&] {
        canvas.fill(rectangle({84, 206, 32, 80}),
                    vertical({84, 206, 32, 80}, p.trim.mid.alpha(0.5), p.trim.dark.alpha(0.6)));
        cloud(canvas, {58, 258}, 40, robe.dark.alpha(0.5), p.trim.light.alpha(0.7));
        cloud(canvas, {142, 258}, -40, robe.dark.alpha(0.5), p.trim.light.alpha(0.7));
        keyFret(canvas, {16, 268, 168, 10}, p.trim.mid);
    });
    // Crossed collar and sash.
    canvas.stroke(svg("M82 138 L104 206 M118 138 L96 206"), p.trim.mid, 7);
    canvas.stroke(svg("M82 138 L104 206 M118 138 L96 206"), kInk.alpha(0.5), 1.2);
    canvas.fill(rectangle({44, 224, 112, 14}), vertical({44, 224, 112, 14}, p.trim.light, p.trim.dark));
    if (p.lady)
        canvas.stroke(svg("M30 200 C60 220 140 220 170 200"), kWhite.alpha(0.55), 3); // a silk stole
}

void fan(Canvas& canvas, const Person& p) {
    const Path feathers = svg("M120 214 C112 180 132 156 160 158 C176 176 170 204 146 222Z");
    relief(canvas, feathers, kPaper, 1.2);
    canvas.stroke(svg("M136 220 L150 168 M140 220 L162 180 M132 218 L136 170"), kPaper.dark, 1);
    canvas.stroke(line({132, 218}, {124, 246}), p.trim.dark, 5);
}

/// Where the right hand grips the weapon.
Point gripOf(Weapon weapon) {
    switch (weapon) {
    case Weapon::Sword:
        return {182, 150};
    case Weapon::Bow:
        return {190, 150};
    case Weapon::Fan:
        return {128, 236};
    default:
        return {172, 206};
    }
}

void arm(Canvas& canvas, const Person& p, Point shoulder, Point elbow, Point hand) {
    const Path limb = Path().moveTo(shoulder).quadTo(elbow, hand);
    const Tone sleeve = p.armour;
    canvas.stroke(limb, kInk, 25);
    canvas.stroke(limb, vertical({shoulder.x - 12, shoulder.y, 24, hand.y - shoulder.y}, sleeve.mid, sleeve.dark), 21);
    canvas.stroke(limb, sleeve.light.alpha(0.35), 6);
    const Point wrist = hand + (elbow - hand) * 0.25;
    canvas.stroke(line(wrist + Point{-9, -3}, wrist + Point{9, 3}), p.trim.mid, 7);
    relief(canvas, circle(hand, 9), p.skin, 1.2);
    canvas.stroke(Path().arc(hand, 5, 200, 340), p.skin.dark, 1.2);
}

void arms(Canvas& canvas, const Person& p) {
    const Point grip = gripOf(p.weapon);
    arm(canvas, p, {148, 166}, {176, 188}, grip);
    arm(canvas, p, {52, 166}, {30, 210}, {46, 246});
}

void face(Canvas& canvas, const Person& p) {
    const Rect head = Rect::around(kHead, 54, 66);
    // Neck and ears.
    relief(canvas, rectangle({88, 118, 24, 26}), {p.skin.mid, p.skin.mid.darker(0.1), p.skin.dark}, 1.2);
    canvas.mirrored(100, [&] { relief(canvas, ellipse({66, 92, 10, 16}), p.skin, 1); });
    relief(canvas, ellipse(head), p.skin, 1.5);
    canvas.soft(ellipse({78, 104, 12, 7}), rgb(0xff8a7a, p.lady ? 0.45 : 0.2), 3);
    canvas.soft(ellipse({110, 104, 12, 7}), rgb(0xff8a7a, p.lady ? 0.45 : 0.2), 3);
    // Brows slant more for the fiercer.
    const double slant = p.lady ? -1 : 2 + p.brow * 2.5;
    const double thick = p.lady ? 1.8 : 3.5;
    canvas.mirrored(100, [&] {
        canvas.stroke(line({78, 84 - slant * 0.2}, {94, 86 + slant * 0.6}), p.hair, thick);
        const Path eye = svg("M80 94 C84 90 92 90 96 95 C92 97 84 97 80 94Z");
        canvas.fill(eye, kWhite);
        canvas.fill(circle({89, 94}, 2.8), kInk);
        canvas.stroke(eye, kInk, 1.4);
        if (p.lady)
            canvas.stroke(svg("M80 93 L77 91"), kInk, 1.2);
    });
    canvas.stroke(svg("M100 98 L97 108 L102 109"), p.skin.dark, 1.4);
    canvas.stroke(svg("M93 116 C97 118 103 118 107 116"), p.lady ? rgb(0xc0303a) : p.skin.dark.darker(0.3),
                  p.lady ? 2.5 : 1.6);
}

void beard(Canvas& canvas, const Person& p) {
    const Colour colour = p.hair;
    switch (p.beard) {
    case 1:
        canvas.stroke(svg("M88 113 C94 109 98 111 100 112 C102 111 106 109 112 113"), colour, 3);
        break;
    case 2:
        canvas.stroke(svg("M90 112 C95 109 105 109 110 112"), colour, 2.5);
        canvas.fill(svg("M96 121 C98 126 102 126 104 121 L101 142 L99 142Z"), colour);
        break;
    case 3: {
        const Path flow = svg("M84 112 C92 108 108 108 116 112 C118 130 112 156 100 176 C88 156 82 130 84 112Z");
        canvas.fill(flow, vertical(flow.bounds(), colour.lighter(0.15), colour));
        canvas.stroke(svg("M92 124 C94 144 98 160 100 170 M108 124 C106 144 102 160 100 170"), colour.lighter(0.3), 1);
        break;
    }
    case 4: {
        const Path full = svg("M73 100 C74 126 86 140 100 142 C114 140 126 126 127 100 C122 118 112 124 100 124 "
                              "C88 124 78 118 73 100Z");
        canvas.fill(full, colour);
        canvas.stroke(svg("M88 113 C94 109 106 109 112 113"), colour, 3);
        break;
    }
    default:
        break;
    }
}

void helmet(Canvas& canvas, const Person& p) {
    const Tone metal = p.trim.light.r > 0.99 ? p.trim : p.armour;
    const int stage = p.traits.card.stage;
    const Path dome = svg("M70 92 C66 58 82 46 100 46 C118 46 134 58 130 92 C124 80 112 76 100 76 C88 76 76 80 70 92Z");
    relief(canvas, dome, metal, 1.5);
    relief(canvas, svg("M72 84 C86 74 114 74 128 84 L126 90 C112 82 88 82 74 90Z"), p.trim, 1);
    canvas.fill(polygon({{96, 62}, {100, 52}, {104, 62}, {100, 76}}), p.trim.light);
    if (p.helmet == 0 || stage >= 1) {
        const Path plume = svg("M100 46 C92 30 96 14 110 4 C108 18 116 28 108 46Z");
        relief(canvas, plume, kLacquer, 1.2);
    }
    if (p.helmet == 1 || stage >= 2)
        canvas.mirrored(100,
                        [&] { relief(canvas, svg("M72 66 C54 52 50 34 56 22 C62 38 70 48 80 56Z"), p.trim, 1.2); });
    if (p.helmet == 2)
        canvas.mirrored(100, [&] { relief(canvas, svg("M70 88 L62 112 L72 116 L76 92Z"), metal, 1); });
}

void crown(Canvas& canvas, const Person& p) {
    canvas.fill(svg("M72 86 C68 58 82 52 100 52 C118 52 132 58 128 86 C120 74 80 74 72 86Z"), p.hair);
    relief(canvas, rounded({84, 40, 32, 28}, 4), kGold, 1.2);
    relief(canvas, rectangle({58, 34, 84, 8}), {kEbony.light, kEbony.mid, kEbony.dark}, 1.2);
    const int strings = 2 + p.traits.card.stage;
    for (int i = 0; i < strings; ++i)
        for (const double side : {-1.0, 1.0}) {
            const double x = 100 + side * (14 + i * 10);
            canvas.stroke(line({x, 42}, {x, 58 + i * 3.0}), kInk, 1);
            canvas.fill(circle({x, 60 + i * 3.0}, 2.4), i % 2 == 0 ? kJade.light : kLacquer.light);
        }
}

void scholarHat(Canvas& canvas, const Person& p) {
    canvas.fill(svg("M72 88 C68 60 82 54 100 54 C118 54 132 60 128 88 C120 76 80 76 72 88Z"), p.hair);
    if (p.helmet == 0) {
        relief(canvas, svg("M76 70 C76 44 86 30 100 30 C114 30 124 44 124 70 C112 64 88 64 76 70Z"), kEbony, 1.2);
        canvas.mirrored(100, [&] { canvas.stroke(svg("M78 68 C62 76 56 90 52 104"), kEbony.mid, 4); });
    } else {
        relief(canvas, svg("M84 60 L88 28 H112 L116 60 C108 56 92 56 84 60Z"), kEbony, 1.2);
        relief(canvas, rectangle({90, 20, 20, 8}), p.trim, 1);
    }
    if (p.traits.card.stage >= 1)
        relief(canvas, circle({100, 56}, 5), kJade, 1);
}

void ladyHair(Canvas& canvas, const Person& p) {
    const Path mass = svg("M66 100 C56 56 80 40 100 40 C120 40 144 56 134 100 C132 130 140 150 146 166 "
                          "C130 150 128 120 124 90 C118 70 82 70 76 90 C72 120 70 150 54 166 C60 150 68 130 66 100Z");
    canvas.fill(mass, vertical(mass.bounds(), p.hair.lighter(0.12), p.hair));
    relief(canvas, ellipse({80, 20, 40, 30}), {p.hair.lighter(0.25), p.hair.lighter(0.1), p.hair}, 1);
    for (int i = 0; i <= p.traits.card.stage; ++i) {
        const double x = 118 + i * 6;
        canvas.stroke(line({x - 4, 50 - i * 4.0}, {x + 16, 24 - i * 6.0}), kGold.mid, 2.2);
        canvas.fill(circle({x + 17, 23 - i * 6.0}, 4), domed(Rect::around({x + 17, 23}, 8, 8), kJade));
    }
    canvas.fill(svg("M84 64 C90 56 110 56 116 64 C110 60 90 60 84 64Z"), p.hair);
}

void headband(Canvas& canvas, const Person& p) {
    canvas.fill(svg("M70 92 C66 58 82 48 100 48 C118 48 134 58 130 92 C124 78 76 78 70 92Z"), p.hair);
    relief(canvas, ellipse({88, 30, 24, 22}), {p.hair.lighter(0.2), p.hair.lighter(0.1), p.hair}, 1);
    relief(canvas, svg("M70 80 C86 72 114 72 130 80 L130 88 C114 80 86 80 70 88Z"), toneOf(p.traits.card.element), 1);
    canvas.stroke(svg("M130 84 C142 90 146 100 150 112"), toneOf(p.traits.card.element).mid, 3);
}

void soldierCap(Canvas& canvas, const Person& p) {
    relief(canvas, svg("M62 84 L100 40 L138 84 C124 76 76 76 62 84Z"), p.helmet == 0 ? kBronze : p.armour, 1.2);
    canvas.fill(circle({100, 42}, 4), kLacquer.mid);
}

void headgear(Canvas& canvas, const Person& p) {
    const std::string& look = p.traits.card.look;
    if (look == "general")
        helmet(canvas, p);
    else if (look == "lord")
        crown(canvas, p);
    else if (look == "sage")
        scholarHat(canvas, p);
    else if (look == "lady")
        ladyHair(canvas, p);
    else if (look == "archer")
        headband(canvas, p);
    else
        soldierCap(canvas, p);
}

} // namespace

Figure personFigure(const CardLook& card) {
    const Person person(card);
    return {kSpace, {32, 16, 136, 136}, [person](Canvas& canvas) {
                const std::string& look = person.traits.card.look;
                if (person.traits.card.stage >= 2)
                    aura(canvas, person.traits.card, kHead, 120);
                if (look != "soldier")
                    banner(canvas, person);
                if (person.traits.card.stage >= 1 || look == "lord")
                    cape(canvas, person);
                weapon(canvas, person);
                if (look == "sage" || look == "lady" || look == "lord")
                    robedBody(canvas, person);
                else
                    armouredBody(canvas, person);
                arms(canvas, person);
                face(canvas, person);
                beard(canvas, person);
                headgear(canvas, person);
                if (person.weapon == Weapon::Fan)
                    fan(canvas, person);
                // The hand closes over the shaft.
                if (person.weapon != Weapon::Fan)
                    relief(canvas, circle(gripOf(person.weapon), 9), person.skin, 1.2);
            }};
}

} // namespace art

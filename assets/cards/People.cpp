/*
 * Paints a person's portrait for a card in layers from back to front, in one coordinate space 200
 * wide and 280 high. personFigure() settles the person's traits once and hands back a painter that
 * calls the layer functions in turn. Nothing but the canvas and that Person passes between them,
 * so the order of calls alone decides what covers what. The weapon, the arm and the closing hand
 * are drawn apart and meet only because their fixed coordinates agree with gripOf().
 */
#include "assets/cards/Aura.h"
#include "assets/cards/Person.h"

#include "assets/studio/Ornament.h"

namespace art {
namespace {

constexpr Size kSpace{200, 280};
// The aura is centred here, so this has to equal the head centre stated for head() in Person.h.
constexpr Point kHead{100, 96};

void banner(Canvas& canvas, const Person& p) {
    const Tone flag = toneOf(p.traits.card.element);
    const double top = 10;
    canvas.stroke(line({34, top - 4}, {34, 280}), kInk, 6);
    // The narrower stroke over the ink leaves an outline of 1.25 on either side of the pole.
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
    // The gradient's box takes its height from the two ends, so the upper end comes first.
    const auto shaft = [&](Point from, Point to, double width) {
        canvas.stroke(line(from, to), kInk, width + 2.5);
        canvas.stroke(line(from, to), vertical({from.x, from.y, 4, to.y - from.y}, rgb(0x8a4b22), rgb(0x3d1d0c)),
                      width);
    };
    switch (p.weapon) {
    case Weapon::Spear:
    case Weapon::Halberd:
    case Weapon::Glaive:
        // The three polearms share this shaft and differ only in the head set on its top. Moving
        // the shaft means moving the heads and the default grip too.
        shaft({168, 6}, {176, 280}, 5);
        if (p.weapon == Weapon::Spear)
            relief(canvas, svg("M168 -6 L176 28 L168 40 L160 28Z"), steel, 1.2);
        else if (p.weapon == Weapon::Halberd)
            relief(canvas, svg("M168 -6 L174 30 L162 30Z M172 22 C190 18 196 34 190 48 C186 38 180 34 172 34Z"), steel,
                   1.2);
        else
            relief(canvas, svg("M164 40 C150 20 156 0 176 -8 C174 10 180 26 172 42Z"), steel, 1.2);
        // A tuft in the armour's colour, painted last so that it covers the joint of head and
        // shaft.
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

// Wider at the hem than either body, 6 to 194 against 16 to 184 for the robe, so it still shows at
// both sides once the body is painted over it. Below stage 2 the tone shifts one step: the
// lacquer's mid serves as the light and its dark as the mid.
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
        // Plates 22 wide stand 24 apart, which leaves gaps of 2; the last runs from 150 to 172.
        // They reach down to 286, and the clip trims them to the hem at 280 and to the slanting
        // sides.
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
    // Painted over the front panel, which starts higher, at 206, so that the sash appears tied
    // around it.
    canvas.fill(rectangle({44, 224, 112, 14}), vertical({44, 224, 112, 14}, p.trim.light, p.trim.dark));
    if (p.lady)
        canvas.stroke(svg("M30 200 C60 220 140 220 170 200"), kWhite.alpha(0.55), 3); // a silk stole
}

void fan(Canvas& canvas, const Person& p) {
    const Path feathers = svg("M120 214 C112 180 132 156 160 158 C176 176 170 204 146 222Z");
    relief(canvas, feathers, kPaper, 1.2);
    canvas.stroke(svg("M136 220 L150 168 M140 220 L162 180 M132 218 L136 170"), kPaper.dark, 1);
    // The handle passes within about a unit of the Fan grip: at y = 236 it lies near x = 127, and
    // gripOf() gives 128.
    canvas.stroke(line({132, 218}, {124, 246}), p.trim.dark, 5);
}

/// Where the right hand grips the weapon.
Point gripOf(Weapon weapon) {
    // These points follow the shapes in weapon() and fan() and must move with them. The default
    // serves the polearms and the staff alike: at y = 206 their shafts lie near x = 174 and x =
    // 170, and 172 falls between. A new weapon also lands there unless it gets its own case.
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
    // The elbow is the control point of the curve, so the limb bends towards it without reaching
    // it.
    const Path limb = Path().moveTo(shoulder).quadTo(elbow, hand);
    const Tone sleeve = p.armour;
    canvas.stroke(limb, kInk, 25);
    canvas.stroke(limb, vertical({shoulder.x - 12, shoulder.y, 24, hand.y - shoulder.y}, sleeve.mid, sleeve.dark), 21);
    canvas.stroke(limb, sleeve.light.alpha(0.35), 6);
    // A quarter of the way from the hand back to the elbow point, which is the direction in which
    // the curve arrives. For the resting arm, hand (46, 246) and elbow (30, 210) put the cuff at
    // (42, 237).
    const Point wrist = hand + (elbow - hand) * 0.25;
    canvas.stroke(line(wrist + Point{-9, -3}, wrist + Point{9, 3}), p.trim.mid, 7);
    relief(canvas, circle(hand, 9), p.skin, 1.2);
    canvas.stroke(Path().arc(hand, 5, 200, 340), p.skin.dark, 1.2);
}

// Only the arm on the picture's right follows the weapon; the other hangs in the same pose for
// everyone.
void arms(Canvas& canvas, const Person& p) {
    const Point grip = gripOf(p.weapon);
    arm(canvas, p, {148, 166}, {176, 188}, grip);
    arm(canvas, p, {52, 166}, {30, 210}, {46, 246});
}

} // namespace

Figure personFigure(const CardLook& card) {
    // Built outside the painter and captured by value, so the traits are drawn once and repeated
    // paintings show the same person.
    const Person person(card);
    return {kSpace, {32, 16, 136, 136}, [person](Canvas& canvas) {
                const std::string& look = person.traits.card.look;
                if (person.traits.card.stage >= 2)
                    aura(canvas, person.traits.card, kHead, 120);
                if (look != "soldier")
                    banner(canvas, person);
                if (person.traits.card.stage >= 1 || look == "lord")
                    cape(canvas, person);
                // Goes before the body and arms, which then cover the parts of the weapon that
                // pass behind them.
                weapon(canvas, person);
                // Looks not named here, soldier and archer among them, wear armour.
                if (look == "sage" || look == "lady" || look == "lord")
                    robedBody(canvas, person);
                else
                    armouredBody(canvas, person);
                arms(canvas, person);
                head(canvas, person);
                // weapon() draws nothing for a fan, so it is added here, in front of body, arms
                // and head. The other weapons lie under the arm, and for them the hand is painted
                // once more at the grip.
                if (person.weapon == Weapon::Fan)
                    fan(canvas, person);
                // The hand closes over the shaft.
                if (person.weapon != Weapon::Fan)
                    relief(canvas, circle(gripOf(person.weapon), 9), person.skin, 1.2);
            }};
}

} // namespace art

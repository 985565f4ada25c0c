/*
 * Paints a person's head in a space where x = 100 is the middle. head is the one entry: it lays
 * down the face, then the beard, then the headgear that belongs to the card's look. The order
 * matters, since a beard may cover the mouth and the headgear lies over the forehead. The helmet
 * and beard numbers in Person pick a variant, and the card's stage adds ornaments to some of the
 * headgear.
 */
#include "assets/cards/Person.h"

#include "assets/studio/Ornament.h"

namespace art {
namespace {

constexpr Point kHead{100, 96};

void face(Canvas& canvas, const Person& p) {
    const Rect head = Rect::around(kHead, p.faceWidth, 66);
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
    // Numbers outside 1 to 4 mean a bare chin: they reach the default and paint nothing.
    switch (p.beard) {
    case 1:
        canvas.stroke(svg("M88 113 C94 109 98 111 100 112 C102 111 106 109 112 113"), colour, 3);
        break;
    case 2:
        canvas.stroke(svg("M90 112 C95 109 105 109 110 112"), colour, 2.5);
        canvas.fill(svg("M96 121 C98 126 102 126 104 121 L101 142 L99 142Z"), colour);
        break;
    case 3: {
        // This beard starts near y 112 and hides the mouth, which lies near 117.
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
    // The dome takes the trim only if its light shade has a red part above 0.99, and the armour
    // otherwise, so a small change to a trim colour can switch the metal of the helmet.
    const Tone metal = p.trim.light.r > 0.99 ? p.trim : p.armour;
    const int stage = p.traits.card.stage;
    const Path dome = svg("M70 92 C66 58 82 46 100 46 C118 46 134 58 130 92 C124 80 112 76 100 76 C88 76 76 80 70 92Z");
    relief(canvas, dome, metal, 1.5);
    relief(canvas, svg("M72 84 C86 74 114 74 128 84 L126 90 C112 82 88 82 74 90Z"), p.trim, 1);
    canvas.fill(polygon({{96, 62}, {100, 52}, {104, 62}, {100, 76}}), p.trim.light);
    // The helmet number gives one ornament and the stage adds more: number 2 has cheek guards
    // alone at stage 0, gains the plume at stage 1 and the horns at stage 2. Cheek guards never
    // come from the stage.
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
            // The inner pair hangs at x 86 and 114, the next at 76 and 124. Each further string
            // ends 3 lower, and the bead sits 2 below the end, covering it.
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
    // The outline runs over the head and down one side, back up around the face and down the
    // other, leaving the face open although the hair is painted after it.
    const Path mass = svg("M66 100 C56 56 80 40 100 40 C120 40 144 56 134 100 C132 130 140 150 146 166 "
                          "C130 150 128 120 124 90 C118 70 82 70 76 90 C72 120 70 150 54 166 C60 150 68 130 66 100Z");
    canvas.fill(mass, vertical(mass.bounds(), p.hair.lighter(0.12), p.hair));
    relief(canvas, ellipse({80, 20, 40, 30}), {p.hair.lighter(0.25), p.hair.lighter(0.1), p.hair}, 1);
    // Counting up to and including the stage gives even a first form one pin. Further pins start 6
    // to the right and stand higher: the first bead is centred at (135, 23), the third at (147,
    // 11).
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

// Looks not named here, the soldier among them, get the cap.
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

void head(Canvas& canvas, const Person& p) {
    face(canvas, p);
    beard(canvas, p);
    headgear(canvas, p);
}

} // namespace art

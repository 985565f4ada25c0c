/*
 * Draws the treasure cards, one function for each kind of object. These functions share one
 * signature, so treasureFigure() can pick one from a table by the card's look and treat them all
 * alike. Each works in a space of 200 by 200 around (100, 100) and receives its colours as
 * arguments; the element's tint, the rarity's trim, the aura and the scale are settled in the
 * painter that treasureFigure() returns.
 */
#include "assets/cards/Aura.h"
#include "assets/cards/Figure.h"

#include "assets/studio/Ornament.h"

#include <map>

namespace art {
namespace {

constexpr Size kSpace{200, 200};

// The unused third tone stays in the signature so that the function fits the table of drawings.
void peach(Canvas& canvas, Tone tint, Tone) {
    const Tone skin{rgb(0xffe0d0), rgb(0xf68aa0).mixed(tint.mid, 0.2), rgb(0xa8324e)};
    relief(canvas,
           svg("M100 46 C60 20 20 60 30 110 C40 160 80 180 100 180 C120 180 160 160 170 110 "
               "C180 60 140 20 100 46Z"),
           skin, 2);
    canvas.stroke(svg("M100 50 C92 90 94 140 100 176"), skin.dark.alpha(0.6), 3);
    // The leaves follow the fruit and its crease, so that they cover the point at (100, 46) where
    // all of them meet.
    relief(canvas, svg("M100 46 C110 20 140 10 166 20 C150 40 124 48 100 46Z"), kJade, 1.5);
    relief(canvas, svg("M100 46 C86 24 60 20 40 30 C56 46 80 50 100 46Z"), kJade, 1.5);
}

void wine(Canvas& canvas, Tone tint, Tone trim) {
    relief(canvas, svg("M70 40 H130 L124 60 C170 70 178 140 150 176 H50 C22 140 30 70 76 60Z"), kAmber, 2);
    // Overlaps the jar's neck, which begins at 40, by 4 units and so hides the joint.
    relief(canvas, svg("M64 24 H136 L130 44 H70Z"), kLacquer, 1.5);
    relief(canvas, rotatedSquare({100, 118}, 30), {kPaper.light, tint.light, tint.mid}, 1.2);
    canvas.stroke(svg("M66 40 C90 52 110 52 134 40"), trim.mid, 3);
}

void cauldron(Canvas& canvas, Tone tint, Tone trim) {
    // Legs and handles come before the bowl, which covers their inner ends: the legs start at 150
    // while the bowl reaches down to 164.
    canvas.mirrored(100, [&] {
        relief(canvas, svg("M50 150 L38 194 H54 L66 150Z"), trim, 1.5);
        relief(canvas, svg("M40 70 C30 40 50 30 62 44 L58 70Z"), trim, 1.5);
    });
    const Path bowl = svg("M30 66 H170 C170 130 150 164 100 164 C50 164 30 130 30 66Z");
    relief(canvas, bowl, {trim.light, tint.mid.mixed(trim.mid, 0.5), trim.dark}, 2);
    // The band is as wide as the rim, but the bowl narrows below it, so the clip cuts the ends to
    // the curve.
    canvas.clipped(bowl, [&] { keyFret(canvas, {30, 84, 140, 20}, trim.dark); });
    glow(canvas, {100, 60}, 60, tint.light.alpha(0.6));
}

void jadeDisc(Canvas& canvas, Tone tint, Tone) {
    // The light and mid tones blend the element's tint with jade while the dark stays pure jade,
    // so the disc still looks like stone.
    const Tone stone{tint.light.mixed(kJade.light, 0.6), tint.mid.mixed(kJade.mid, 0.6), kJade.dark};
    const Path disc = ring({100, 100}, 80, 26);
    relief(canvas, disc, stone, 2);
    canvas.clipped(disc, [&] {
        // Twelve dots at steps of 30 degrees close the circle.
        for (int i = 0; i < 12; ++i)
            canvas.fill(circle(polar({100, 100}, 54, i * 30.0), 7), stone.dark.alpha(0.35));
    });
}

void seal(Canvas& canvas, Tone tint, Tone trim) {
    relief(canvas, rounded({36, 90, 128, 90}, 8), {kJade.light, tint.mid.mixed(kJade.mid, 0.4), kJade.dark}, 2);
    relief(canvas, svg("M60 90 C56 50 80 30 100 30 C120 30 144 50 140 90Z"), trim, 2);
    canvas.stroke(rectangle({52, 110, 96, 56}), kLacquer.mid, 5);
    canvas.stroke(svg("M70 124 H90 V152 M110 124 H130 M120 124 V152 M110 152 H130"), kLacquer.mid, 4);
}

void drum(Canvas& canvas, Tone tint, Tone trim) {
    relief(canvas, svg("M30 60 C30 40 170 40 170 60 L160 160 C160 180 40 180 40 160Z"),
           {tint.light, tint.mid, tint.dark}, 2);
    relief(canvas, ellipse({30, 40, 140, 40}), kPaper, 1.5);
    // The row sags with the front edge of the drumhead: the middle stud, i = 4, sits at (100, 70),
    // and the end ones at (40, 64) and (160, 64).
    for (int i = 0; i < 9; ++i)
        stud(canvas, {40.0 + i * 15, 70.0 + std::abs(i - 4) * -1.5}, 3.5, trim);
    canvas.stroke(svg("M120 20 L180 -10 M140 30 L196 10"), kEbony.mid, 6);
}

void sword(Canvas& canvas, Tone tint, Tone trim) {
    relief(canvas, svg("M100 6 L112 30 L110 140 H90 L88 30Z"), kSilver, 1.5);
    canvas.stroke(line({100, 30}, {100, 136}), kSilver.dark, 2);
    relief(canvas, svg("M58 140 H142 L134 154 H66Z"), trim, 1.5);
    relief(canvas, rectangle({92, 154, 16, 30}), {tint.light, tint.mid, tint.dark}, 1.2);
    relief(canvas, circle({100, 188}, 9), trim, 1.2);
}

void spear(Canvas& canvas, Tone tint, Tone trim) {
    canvas.stroke(line({40, 190}, {150, 50}), kInk, 9);
    canvas.stroke(line({40, 190}, {150, 50}), rgb(0x7a4020), 6);
    // The shift to the left sets the blade's base across the end of the shaft at (150, 50), which
    // would otherwise meet its corner.
    relief(canvas, svg("M150 50 L190 10 L168 62Z").moved({-6, 0}), kSilver, 1.5);
    relief(canvas, svg("M134 66 C120 60 110 74 116 86 C130 90 140 80 134 66Z"), {tint.light, tint.mid, tint.dark}, 1.2);
    relief(canvas, circle({138, 64}, 6), trim, 1);
}

void scroll(Canvas& canvas, Tone tint, Tone trim) {
    relief(canvas, rectangle({44, 40, 112, 130}), kPaper, 1.5);
    for (int i = 0; i < 5; ++i)
        canvas.stroke(line({130.0 - i * 18, 56}, {130.0 - i * 18, 150}), kInk.alpha(0.55), 3);
    // The rollers come after the paper and cover its two ends, at 40 and 170.
    for (const double y : {34.0, 168.0})
        relief(canvas, rounded({30, y, 140, 14}, 7), {tint.light, tint.mid, tint.dark}, 1.5);
    canvas.stroke(svg("M100 176 C104 186 96 192 104 198"), trim.mid, 3);
}

void shield(Canvas& canvas, Tone tint, Tone trim) {
    const Path shape = svg("M100 10 C130 24 160 26 180 24 C184 100 160 160 100 192 C40 160 16 100 20 24 "
                           "C40 26 70 24 100 10Z");
    relief(canvas, shape, {tint.light, tint.mid, tint.dark}, 2);
    // The inner border is the outline itself shrunk about the centre, so it follows any change to
    // the shape: the top point moves from (100, 10) to about (100, 26).
    canvas.stroke(shape.scaled(0.82, 0.82, {100, 100}), trim.mid, 5);
    relief(canvas, circle({100, 92}, 26), trim, 1.5);
    // The emblem is the same for every shield, whatever the card's element.
    canvas.fill(emblemPath(Element::Light, Rect::around({100, 92}, 30, 30)), kInk.alpha(0.4));
}

void featherFan(Canvas& canvas, Tone tint, Tone trim) {
    // Seven feathers fan out from -42 to 42 degrees around a pivot near the handle. Even ones, the
    // middle included, are plain paper and odd ones tinted; comparing with 0 also works for
    // negative i, where the remainder is -1. The handle follows and covers their lower tips.
    for (int i = -3; i <= 3; ++i)
        relief(canvas, svg("M100 150 C80 110 80 50 100 20 C120 50 120 110 100 150Z").rotated(i * 14, {100, 160}),
               i % 2 == 0 ? kPaper : Tone{kWhite, tint.light, tint.mid}, 1.2);
    relief(canvas, rectangle({92, 148, 16, 46}), trim, 1.2);
}

} // namespace

// The half measure runs from the centre to a corner, not to a side: 30 gives a square with sides
// of about 42.
Path rotatedSquare(Point centre, double half) {
    return polygon(
        {centre + Point{0, -half}, centre + Point{half, 0}, centre + Point{0, half}, centre + Point{-half, 0}});
}

Figure treasureFigure(const CardLook& card) {
    using Draw = void (*)(Canvas&, Tone, Tone);
    // Built on the first call and shared by later ones.
    static const std::map<std::string, Draw> kDrawings{{"peach", peach},   {"wine", wine},     {"cauldron", cauldron},
                                                       {"jade", jadeDisc}, {"seal", seal},     {"drum", drum},
                                                       {"sword", sword},   {"spear", spear},   {"scroll", scroll},
                                                       {"shield", shield}, {"fan", featherFan}};
    const auto found = kDrawings.find(card.look);
    // A look without an entry falls back to the jade disc, so a misspelt name shows up as a disc
    // and not as an error.
    const Draw drawing = found == kDrawings.end() ? jadeDisc : found->second;
    // The card is captured by value because the painter may run after the caller's card is gone.
    return {kSpace, {-10, -10, 220, 220}, [card, drawing](Canvas& canvas) {
                const Tone tint = shadeFor(toneOf(card.element), card.element, card.id);
                aura(canvas, card, {100, 100}, 60 + card.stars * 12);
                // Rarer treasures stand larger.
                const double scale = 0.8 + card.stars * 0.04;
                // The offset keeps (100, 100) in place while the drawing shrinks. One star gives a
                // scale of 0.84 and an offset of 16, and 16 + 0.84 * 100 = 100; five stars give
                // full size and no offset.
                canvas.placed({100 * (1 - scale), 100 * (1 - scale)}, scale,
                              [&] { drawing(canvas, tint, card.stars >= 4 ? kGold : kBronze); });
            }};
}

} // namespace art

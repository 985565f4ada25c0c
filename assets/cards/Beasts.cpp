/*
 * Paints the animal subjects of cards. beastFigure works out one Beast from the card, with its
 * traits and two colour sets, and returns a Figure whose draw function keeps a copy of it and
 * picks the painter by the card's look at drawing time. Later shapes cover earlier ones, so the
 * order of calls inside a painter is its layering, from what lies behind to the details in front.
 * Many paired parts are drawn once and mirrored about x = 120, the middle of the space.
 */
#include "assets/cards/Aura.h"
#include "assets/cards/Figure.h"

#include "assets/studio/Ornament.h"

namespace art {
namespace {

constexpr Size kSpace{240, 240};

struct Beast {
    Traits traits;
    Tone hide;
    Tone trim;

    explicit Beast(const CardLook& card) : traits(card) {
        // The seed comes from the lineage, not the id, so a first form and its evolutions roll the
        // same hide. Ids 10, 11 and 12 at stages 0, 1 and 2 all have lineage 10 and so seed 973.
        Dice lineage(traits.lineage * 97 + 3);
        hide = shadeFor(armourTone(card.element, lineage.below(3)), card.element, traits.lineage);
        // Either an evolution or five stars is enough for gold; a four-star first form still gets
        // bronze.
        trim = card.stage >= 1 || card.stars >= 5 ? kGold : kBronze;
    }
};

// A beast in profile passes the same point twice, which paints its single eye twice in one place.
void eyes(Canvas& canvas, Point left, Point right, double size, Colour iris) {
    for (const Point at : {left, right}) {
        // The slit is taller than it is wide and just fits the eye: size 7 gives an eye of 15.4 by
        // 9.1 and a slit of 4.2 by 8.4. The outline comes last to cover the edges of both fills.
        const Path eye = ellipse(Rect::around(at, size * 2.2, size * 1.3));
        canvas.fill(eye, kGold.light);
        canvas.fill(ellipse(Rect::around(at, size * 0.6, size * 1.2)), iris);
        canvas.stroke(eye, kInk, 1.5);
    }
}

/// Two fore paws resting at the bottom of the picture.
void paws(Canvas& canvas, Tone fur, double y) {
    canvas.mirrored(120, [&] {
        const Rect paw{70, y, 44, 30};
        relief(canvas, ellipse(paw), fur, 1.5);
        for (int i = 1; i < 4; ++i)
            canvas.stroke(line({paw.x + paw.w * i / 4, paw.y + 14}, {paw.x + paw.w * i / 4, paw.bottom() - 2}), kInk,
                          1.5);
    });
}

// The mane goes down before the head, so that the head hides the roots of the flames. Its nine
// copies turn about a point within the face, from -80 to 80 in steps of 20.
void dragon(Canvas& canvas, const Beast& b) {
    const Path coil = svg("M20 236 C6 176 60 150 100 172 C150 200 214 176 204 124 C196 86 150 92 160 122");
    // One path stroked in falling widths makes an outlined body: 36 of ink under 32 of colour
    // leaves 2 showing on each side, and the thin trim line runs along the middle. Antlers and
    // whiskers below use the same layering.
    canvas.stroke(coil, kInk, 36);
    canvas.stroke(coil, vertical({0, 80, 240, 160}, b.hide.light, b.hide.dark), 32);
    canvas.stroke(coil, b.trim.light.alpha(0.6), 5);
    // A mane of flames around the head.
    for (int i = 0; i < 9; ++i)
        relief(canvas, svg("M120 40 C112 20 116 8 124 -4 C128 12 136 22 130 40Z").rotated(-80 + i * 20, {120, 100}),
               b.trim, 1.2);
    canvas.mirrored(120, [&] {
        // Branched antlers, whiskers that curl out from the snout.
        canvas.stroke(svg("M98 56 C88 34 76 24 60 16 M80 34 C72 30 66 34 60 40"), kInk, 9);
        canvas.stroke(svg("M98 56 C88 34 76 24 60 16 M80 34 C72 30 66 34 60 40"), b.trim.light, 5);
        canvas.stroke(svg("M96 132 C70 138 44 130 30 150 C22 162 30 172 40 166"), kInk, 4);
        canvas.stroke(svg("M96 132 C70 138 44 130 30 150 C22 162 30 172 40 166"), b.trim.light, 2);
    });
    const Path head = svg("M78 60 C92 46 148 46 162 60 C176 74 176 96 166 112 L150 150 C140 166 100 166 90 150 "
                          "L74 112 C64 96 64 74 78 60Z");
    relief(canvas, head, b.hide, 2);
    canvas.clipped(head, [&] { waveScales(canvas, {64, 46, 112, 60}, 8, b.hide.dark.alpha(0.5)); });
    // The snout with its two curled nostrils, and a mouth full of fangs.
    relief(canvas, svg("M92 116 C100 104 140 104 148 116 C152 134 144 150 120 152 C96 150 88 134 92 116Z"), b.hide,
           1.2);
    canvas.mirrored(120, [&] { canvas.stroke(spiral({106, 122}, 7, 200, 300), kInk, 2.5); });
    canvas.fill(svg("M96 142 C108 150 132 150 144 142 C138 160 102 160 96 142Z"), rgb(0x5a0a0a));
    canvas.fill(svg("M100 144 L104 154 L108 146Z M132 146 L136 154 L140 144Z"), kWhite);
    canvas.mirrored(120, [&] {
        canvas.fill(svg("M84 84 C90 72 104 70 112 78 C104 76 94 78 84 84Z"), b.trim.mid); // a fierce brow
    });
    eyes(canvas, {100, 90}, {140, 90}, 7, kInk);
    relief(canvas, svg("M106 156 C110 176 116 186 120 196 C124 186 130 176 134 156Z"), b.trim, 1); // beard
}

void tiger(Canvas& canvas, const Beast& b) {
    // Three tenths of the hide go into a fixed orange, so a tiger stays orange whatever its
    // element yet still differs by lineage.
    const Tone fur{rgb(0xffc46a).mixed(b.hide.light, 0.3), rgb(0xe58a22).mixed(b.hide.mid, 0.3),
                   rgb(0x7a3a0a).mixed(b.hide.dark, 0.3)};
    relief(canvas, svg("M40 240 C40 180 70 160 120 160 C170 160 200 180 200 240Z"), fur, 2);
    canvas.mirrored(120, [&] { relief(canvas, svg("M60 70 C54 40 70 30 92 44Z"), fur, 1.5); });
    const Path head = ellipse({52, 42, 136, 128});
    relief(canvas, head, fur, 2);
    // The cheek stripes begin right at the edge of the face, near x 54, and the clip trims ends
    // that would stick out past it.
    canvas.clipped(head, [&] {
        canvas.mirrored(120, [&] {
            canvas.stroke(svg("M54 90 C66 92 74 98 80 106 M52 114 C64 114 72 118 78 124 M96 46 L104 70"), kInk, 4);
        });
        canvas.stroke(svg("M106 52 L120 60 L134 52 M110 64 L120 70 L130 64"), kInk, 3.5);
    });
    relief(canvas, ellipse({88, 112, 64, 46}), {kWhite, rgb(0xf6e6cc), rgb(0xbfa27a)}, 1.2);
    canvas.fill(svg("M110 114 H130 L120 126Z"), kInk);
    canvas.fill(svg("M104 140 L108 152 L112 140Z M128 140 L132 152 L136 140Z"), kWhite);
    eyes(canvas, {96, 96}, {144, 96}, 7, rgb(0x2a6a20));
    paws(canvas, fur, 206);
}

void wolf(Canvas& canvas, const Beast& b) {
    const Tone fur{b.hide.light.mixed(kSilver.light, 0.5), b.hide.mid.mixed(kSlate.mid, 0.5),
                   b.hide.dark.mixed(kSlate.dark, 0.5)};
    relief(canvas, svg("M36 240 C44 186 80 170 120 170 C160 170 196 186 204 240Z"), fur, 2);
    canvas.mirrored(120, [&] { relief(canvas, svg("M72 92 L66 20 L112 64Z"), fur, 1.5); });
    const Path head = svg("M66 84 C76 56 164 56 174 84 C184 112 160 138 140 170 H100 C80 138 56 112 66 84Z");
    relief(canvas, head, fur, 2);
    relief(canvas, svg("M100 120 C108 110 132 110 140 120 L132 170 H108Z"), {kWhite, fur.light, fur.mid}, 1.2);
    canvas.fill(ellipse({110, 156, 20, 12}), kInk);
    eyes(canvas, {100, 100}, {140, 100}, 6, rgb(0xc0501a));
    paws(canvas, fur, 206);
}

void snake(Canvas& canvas, const Beast& b) {
    const Path body = svg("M120 236 C40 236 40 190 100 180 C160 170 190 140 150 120");
    canvas.stroke(body, kInk, 30);
    canvas.stroke(body, vertical({40, 120, 160, 120}, b.hide.light, b.hide.dark), 26);
    // The body's path ends at (150, 120), inside the hood, so painting the hood afterwards hides
    // the loose end.
    const Path hood = svg("M120 30 C170 40 196 90 180 140 C160 130 146 140 120 150 C94 140 80 130 60 140 "
                          "C44 90 70 40 120 30Z");
    relief(canvas, hood, b.hide, 2);
    canvas.clipped(hood, [&] { waveScales(canvas, {50, 30, 140, 120}, 9, b.hide.dark.alpha(0.5)); });
    canvas.fill(svg("M120 70 C132 80 132 100 120 110 C108 100 108 80 120 70Z"), b.trim.light);
    relief(canvas, ellipse({96, 96, 48, 60}), b.hide, 1.5);
    eyes(canvas, {108, 114}, {132, 114}, 5, kInk);
    canvas.stroke(svg("M120 152 L120 170 M120 170 L112 180 M120 170 L128 180"), kLacquer.mid, 2.5);
}

// The head lies far to the right, near x 236, so beastFigure shifts this whole drawing 16 left and
// 6 down. Without that shift it would sit close to the edge.
void turtle(Canvas& canvas, const Beast& b) {
    relief(canvas, ellipse({34, 196, 40, 30}), b.hide, 1.5);
    relief(canvas, ellipse({166, 196, 40, 30}), b.hide, 1.5);
    const Path shell = svg("M24 180 C24 100 70 70 120 70 C170 70 216 100 216 180Z");
    relief(canvas, shell, {b.trim.light, b.trim.mid.mixed(b.hide.mid, 0.5), b.hide.dark}, 2);
    canvas.clipped(shell, [&] {
        // Each plate is a hexagon 40 wide and 48 high around its point. The lowest, around y 170,
        // would reach 194, so the clip cuts it off at the shell's edge at 180.
        for (const Point at : {Point{120, 110}, Point{76, 150}, Point{164, 150}, Point{120, 170}})
            canvas.stroke(polygon({at + Point{-20, -12}, at + Point{0, -24}, at + Point{20, -12}, at + Point{20, 12},
                                   at + Point{0, 24}, at + Point{-20, 12}}),
                          b.hide.dark, 3);
    });
    const Path neck = svg("M180 150 C200 120 230 120 236 100 C240 80 220 70 206 80 C196 90 200 110 170 140Z");
    relief(canvas, neck, b.hide, 1.5);
    eyes(canvas, {218, 88}, {218, 88}, 4, kInk);
    canvas.stroke(svg("M30 190 C10 210 20 230 40 224"), b.hide.mid, 6); // the snake that rides it
}

void phoenix(Canvas& canvas, const Beast& b) {
    const Tone flame = toneOf(b.traits.card.element);
    canvas.mirrored(120, [&] {
        for (int i = 0; i < 5; ++i) {
            const double spread = i * 16.0;
            relief(canvas, svg("M110 130 C80 100 40 90 4 96 C30 110 60 130 100 150Z").rotated(-spread, {110, 140}),
                   i % 2 == 0 ? flame : b.trim, 1.2);
        }
    });
    // The index runs below zero, where -1 % 2 is -1 in C++. Comparing with 0, not 1, therefore
    // gives the odd feathers on both sides the trim colour.
    for (int i = -2; i <= 2; ++i)
        relief(canvas, svg("M116 160 C110 200 114 220 120 240 C126 220 130 200 124 160Z").rotated(i * 12, {120, 160}),
               i % 2 == 0 ? flame : b.trim, 1);
    relief(canvas, ellipse({96, 100, 48, 80}), flame, 1.5);
    relief(canvas, svg("M104 70 C104 40 136 40 138 64 C140 80 126 92 110 94Z"), flame, 1.5);
    relief(canvas, svg("M136 58 L158 66 L136 72Z"), kGold, 1);
    for (int i = 0; i < 3; ++i)
        canvas.stroke(svg("M116 46 C110 30 112 18 120 6").rotated(i * 18 - 18, {116, 46}), b.trim.mid, 3);
    eyes(canvas, {126, 60}, {126, 60}, 3.5, kInk);
}

void horse(Canvas& canvas, const Beast& b) {
    // Brown takes a smaller share of the light shade, 0.4 against 0.5, so the hide's colour shows
    // most in the highlights.
    const Tone coat{b.hide.light.mixed(rgb(0xe0b080), 0.4), b.hide.mid.mixed(rgb(0x8a4a20), 0.5),
                    b.hide.dark.mixed(rgb(0x2a1408), 0.5)};
    relief(canvas, svg("M60 240 C60 180 80 150 110 130 L160 150 C170 190 170 220 176 240Z"), coat, 2);
    const Path head = svg("M100 40 C130 30 160 50 166 80 L190 150 C194 170 176 184 160 176 L120 120 "
                          "C100 110 90 70 100 40Z");
    relief(canvas, head, coat, 2);
    canvas.fill(svg("M98 44 C80 70 78 110 96 140 C86 110 92 80 112 56Z"), kInk.mixed(b.hide.dark, 0.4)); // mane
    canvas.stroke(svg("M140 70 L176 150 M130 100 L186 120"), b.trim.mid, 3);                             // bridle
    relief(canvas, svg("M118 38 L112 14 L132 34Z"), coat, 1.2);
    eyes(canvas, {140, 76}, {140, 76}, 5, kInk);
    canvas.fill(ellipse({172, 158, 10, 8}), kInk);
}

} // namespace

Figure beastFigure(const CardLook& card) {
    const Beast beast(card);
    // The head crop takes y 18 to 198, so the paws, which start at 206, appear in the full picture
    // only. The copy captured here lets the function run after beastFigure has returned.
    return {kSpace, {30, 18, 180, 180}, [beast](Canvas& canvas) {
                const std::string& look = beast.traits.card.look;
                // The aura has to be first, or it would wash over the beast. After it, a look that
                // matches no test falls through to the horse, which has no test of its own.
                if (beast.traits.card.stage >= 1)
                    aura(canvas, beast.traits.card, {120, 110}, 130);
                if (look == "dragon")
                    dragon(canvas, beast);
                else if (look == "tiger")
                    tiger(canvas, beast);
                else if (look == "wolf")
                    wolf(canvas, beast);
                else if (look == "snake")
                    snake(canvas, beast);
                else if (look == "turtle")
                    canvas.placed({-16, 6}, 1, [&] { turtle(canvas, beast); });
                else if (look == "phoenix")
                    phoenix(canvas, beast);
                else
                    horse(canvas, beast);
                // The grandest forms carry a flaming pearl.
                if (beast.traits.card.stage >= 2) {
                    const Tone tone = toneOf(beast.traits.card.element);
                    glow(canvas, {206, 36}, 30, tone.light.alpha(0.8));
                    relief(canvas, circle({206, 36}, 13), {kWhite, tone.light, tone.mid}, 1.2);
                }
            }};
}

} // namespace art

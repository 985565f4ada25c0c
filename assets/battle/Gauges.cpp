/*
 * Registers the health bars, status icons, board background and small effect pictures of a battle.
 * Bars come as two separate pictures, an empty frame and a coloured fill, so the sizes here must
 * agree with the place where the fill starts in its frame. Small factories return painters for the
 * pictures that share a design, and the one-off pictures are drawn in place with fixed
 * coordinates.
 */
#include "assets/battle/Battle.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Ornament.h"

namespace art {
namespace {

// A monster's fill is 40 wide at scale 1 and stretched 2.14 and 3.82 times for the longer frames; the badge and the
// fill start 18 and 36 points into a frame.
constexpr int kFillWidth = 40;
// The well in a frame 16 high is 12 high, so a fill of 10 leaves a narrow dark edge.
constexpr int kFillHeight = 10;
constexpr int kFillStart = 36;

Painter hpFrame() {
    return [](Canvas& canvas) {
        const Rect box = canvas.box();
        // The well begins at 14 and ends 2 before the right edge. Its radius is half its height,
        // which makes the ends round.
        well(canvas, {14, 2, box.w - 16, box.h - 4}, (box.h - 4) / 2, kInk.alpha(0.85));
    };
}

Painter hpFill(Tone tone) {
    return [tone](Canvas& canvas) { gaugeBar(canvas, canvas.box(), tone); };
}

Painter icon(Tone tone, std::string shape) {
    return [tone, shape = std::move(shape)](Canvas& canvas) {
        const Rect box = canvas.box();
        medallion(canvas, box.centre(), box.w / 2, kEbony, tone);
        // The outline is scaled to fit the inset box, so shapes may be written in any coordinates;
        // those below use a square of 100.
        const Path mark = svg(shape).fitted(box.inset(box.w * 0.26));
        relief(canvas, mark, tone, 1);
    };
}

void board(Canvas& canvas) {
    const Rect box = canvas.box();
    constexpr int kColumns = 6;
    constexpr int kRows = 5;
    // Cells are square and sized from the width alone, so the canvas must keep the ratio 6 to 5:
    // 318 / 6 = 53, and 5 rows of 53 fill the height of 265.
    const double cell = box.w / kColumns;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const Rect square{column * cell, row * cell, cell, cell};
            const bool light = (row + column) % 2 == 0;
            canvas.fill(rectangle(square),
                        vertical(square, light ? rgb(0x4a3428) : rgb(0x33231b), light ? rgb(0x3e2b21) : rgb(0x2a1c16)));
        }
    // Comes last, so that the shadow runs over the cells along the edges.
    canvas.innerShadow(rectangle(box), kBlack.alpha(0.7), 10);
}

} // namespace

void addGauges(Catalogue& catalogue) {
    // The frames are 82, 128 and 195 wide: the fill start, then 40, 86 or 153 for the stretched
    // fill (40 x 2.14 = 85.6, 40 x 3.82 = 152.8), then 6 for the right end. A change to kFillWidth
    // means working out 86 and 153 again.
    battlePicture(catalogue, "monsterblood3.png", {kFillStart + kFillWidth + 6, 16}, hpFrame());
    battlePicture(catalogue, "monsterblood5.png", {kFillStart + 86 + 6, 16}, hpFrame());
    battlePicture(catalogue, "monsterblood8.png", {kFillStart + 153 + 6, 16}, hpFrame());
    // Only its width counts: monsters wider than this get the longest bar.
    battlePicture(catalogue, "monsterblood15.png", {280, 16}, hpFrame());
    for (int kind = 0; kind < 6; ++kind) {
        // Kind 0 is the heart and kinds 1 to 5 take kElements 0 to 4; at() throws if the loop is
        // ever made longer than the table.
        const Element element = kind == 0 ? Element::Heart : kElements.at(static_cast<std::size_t>(kind - 1));
        battlePicture(catalogue, "mblood" + std::to_string(kind) + ".png", {kFillWidth, kFillHeight},
                      hpFill(toneOf(element)));
    }
    // The team's fill starts 48 points into the frame, whose first points hold a heart.
    battlePicture(catalogue, "bloodfrm.png", {600, 30}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        // A stroke of 4 centred 2 inside the edge covers the outer 4 points, just where the dark
        // filling begins.
        canvas.stroke(rounded(box.inset(2), 13), metallic(box, kBronze), 4);
        canvas.fill(rounded(box.inset(4), 11), kInk.alpha(0.8));
        const Tone heart = toneOf(Element::Heart);
        // The heart spans x from 17 to 37 and so stays clear of the fill that starts at 48.
        const Path emblem = emblemPath(Element::Heart, Rect::around({27, box.h / 2}, 20, 20));
        canvas.fill(emblem, vertical(emblem.bounds(), kWhite, heart.light));
        canvas.stroke(emblem, heart.dark, 1.5);
    });
    // From its start at 48 this fill reaches 592, leaving 8 of the frame's 600 for the right end.
    battlePicture(catalogue, "playerblood.png", {544, 18}, hpFill(toneOf(Element::Wood)));
    battlePicture(catalogue, "poison.png", {40, 40},
                  icon(kPlum, "M50 0 C70 30 90 50 90 70 C90 90 70 100 50 100 C30 100 10 90 10 70 C10 50 30 30 50 0Z"));
    battlePicture(catalogue, "sheild.png", {40, 40},
                  icon(kSilver, "M50 0 C66 10 84 12 100 10 C100 60 84 86 50 100 C16 86 0 60 0 10 C16 12 34 10 50 0Z"));
    battlePicture(catalogue, "brokensheild.png", {40, 40},
                  icon(kLacquer, "M50 0 L40 40 L60 56 L46 100 C16 86 0 60 0 10 C16 12 34 10 50 0Z M56 0 C70 10 84 12 "
                                 "100 10 C100 60 86 86 54 100 L68 54 L48 38Z"));
    battlePicture(catalogue, "sandglass.png", {40, 40},
                  icon(kAmber, "M10 0 H90 V10 L58 50 L90 90 V100 H10 V90 L42 50 L10 10Z"));
    battlePicture(catalogue, "goldbox.png", {48, 48}, [](Canvas& canvas) {
        relief(canvas, rounded({6, 20, 36, 22}, 3), kAmber, 1.5);
        // The lid reaches down to y = 22, 2 below the top of the body, so no gap shows; the clasp
        // is drawn last because it lies across that seam.
        relief(canvas, svg("M6 22 C6 10 42 10 42 22Z"), kGold, 1.5);
        canvas.fill(rectangle({21, 18, 6, 10}), kGold.dark);
    });
    battlePicture(catalogue, "bullet.png", {36, 36}, [](Canvas& canvas) {
        canvas.blended(Blend::Add, [&] { glow(canvas, {18, 18}, 18, rgb(0xffe0a0)); });
        canvas.fill(circle({18, 18}, 6), kWhite);
    });
    battlePicture(catalogue, "aim.png", {96, 96}, [](Canvas& canvas) {
        const Point c{48, 48};
        canvas.stroke(ring(c, 40, 40), kInk.alpha(0.6), 6);
        canvas.stroke(circle(c, 40), rgb(0xff4030), 3);
        canvas.stroke(circle(c, 24), rgb(0xffb030), 2);
        // The four marks run from 30 to 46, crossing the outer circle at 40 and stopping 2 short
        // of the canvas edge.
        for (int i = 0; i < 4; ++i)
            canvas.stroke(line(polar(c, 30, i * 90.0), polar(c, 46, i * 90.0)), rgb(0xff4030), 4);
    });
    battlePicture(catalogue, "stonebk.png", {318, 265}, board);
    battlePicture(catalogue, "evolutionlight.png", {160, 160}, [](Canvas& canvas) {
        rays(canvas, {80, 80}, 80, 24, rgb(0xfff0c0, 0.8));
        glow(canvas, {80, 80}, 70, rgb(0xffffff, 0.9));
    });
    // A size of 15 around the centre at 16 is meant to fit the 32 x 32 canvas.
    battlePicture(catalogue, "particle_stars.png", {32, 32}, [](Canvas& canvas) { sparkle(canvas, {16, 16}, 15); });
}

} // namespace art

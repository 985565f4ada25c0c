#include "assets/interface/Interface.h"
#include "assets/interface/Kit.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Ornament.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

constexpr Tone kGuide{rgb(0xfff2a8), rgb(0xffb726), rgb(0xb34e00)};

/// A glowing outline that rings a part of the screen the tutorial talks about.
Painter cover(bool round, Rect ring) {
    return [round, ring](Canvas& canvas) {
        const Path edge = round ? ellipse(ring) : rounded(ring, 14);
        canvas.blended(Blend::Add, [&] { canvas.soft(edge, Paint(kGuide.mid.alpha(0.0)), 1); });
        canvas.stroke(edge, kGuide.mid.alpha(0.45), 12);
        canvas.stroke(edge, kGuide.light, 4);
        canvas.stroke(edge, kWhite.alpha(0.8), 1.5);
    };
}

/// The room that the outline's glow takes beyond its line.
constexpr double kRingMargin = 8;

Painter cover(bool round) {
    return [round](Canvas& canvas) { cover(round, canvas.box().inset(kRingMargin))(canvas); };
}

/// A battle cover: where the battle puts the picture's centre, and the lines of its ring, in screen points from the
/// lower left corner.
struct BattleCover {
    const char* name = nullptr;
    Point centre;
    double left = 0, bottom = 0, right = 0, top = 0;
};

/// The rings run in the gaps between the battle's parts, so that none crosses what it or another cover shows:
/// the hero cards stand between 566 and 666, the team's hp bar between 530 and 560, and the foe's hp bar from 678.
/// Lines along the top or the right edge of the screen lie just off it.
constexpr std::array<BattleCover, 7> kBattleCovers{{{"newbiecover-coin.png", {40, 890}, 5, 905, 214, 966},
                                                    {"newbiecover-token.png", {442, 890}, 446, 905, 536, 966},
                                                    {"newbiecover-menu.png", {585, 890}, 542, 924, 643, 966},
                                                    {"newbiecover-enemy frame.png", {320, 794}, 198, 673, 442, 938},
                                                    {"newbiecover-heroes.png", {214, 630}, 0, 563, 430, 673},
                                                    {"newbiecover-hp.png", {478, 590}, 14, 528, 626, 563},
                                                    {"newbiecover-friend.png", {580, 630}, 528, 563, 643, 673}}};

/// A picture centred where the battle puts it, wide enough for the ring wherever the ring lies around that centre.
void addBattleCover(Catalogue& catalogue, const BattleCover& cover) {
    const double halfWidth = std::max(cover.centre.x - cover.left, cover.right - cover.centre.x) + kRingMargin;
    const double halfHeight = std::max(cover.centre.y - cover.bottom, cover.top - cover.centre.y) + kRingMargin;
    const Rect ring{halfWidth + cover.left - cover.centre.x, halfHeight - (cover.top - cover.centre.y),
                    cover.right - cover.left, cover.top - cover.bottom};
    const Size size{static_cast<int>(std::ceil(2 * halfWidth)), static_cast<int>(std::ceil(2 * halfHeight))};
    ui(catalogue, cover.name, size, art::cover(false, ring));
}

void arrowPiece(Canvas& canvas, const Path& shape) {
    canvas.fill(shape, vertical(shape.bounds(), kGuide.light, kGuide.mid));
    canvas.stroke(shape, kGuide.dark, 2);
}

void addArrows(Catalogue& catalogue) {
    // The tip points back to the origin, standing a little off it: the tutorial hangs its arrows by the tip just
    // inside what they point at. Tip, shaft and end together keep within 70, the room a straight arrow of 30 has
    // between the power-up's buttons and its materials panel.
    ui(catalogue, "hr_arrow1.png", {32, 32}, [](Canvas& canvas) {
        arrowPiece(canvas, polygon({{6, 16}, {31, 2}, {25, 16}, {31, 30}}));
    });
    ui(catalogue, "hr_arrow2.png", {50, 24}, [](Canvas& canvas) { arrowPiece(canvas, rectangle({-2, 6, 54, 12})); });
    ui(catalogue, "hr_arrow3.png", {8, 24}, [](Canvas& canvas) {
        arrowPiece(canvas, Path().moveTo({-2, 6}).lineTo({2, 6}).arc({2, 12}, 6, 270, 450).lineTo({-2, 18}).close());
    });
    for (const char* name : {"hr_arrow4.png", "hr_arrow6.png"})
        ui(catalogue, name, {24, 24}, [](Canvas& canvas) {
            arrowPiece(canvas, Path()
                                   .moveTo({-2, 6})
                                   .lineTo({18, 6})
                                   .lineTo({18, 26})
                                   .lineTo({6, 26})
                                   .lineTo({6, 18})
                                   .lineTo({-2, 18})
                                   .close());
        });
}

void addLights(Catalogue& catalogue) {
    ui(catalogue, "hr_light.png", {160, 160}, [](Canvas& canvas) {
        rays(canvas, {80, 80}, 80, 20, kGuide.light.alpha(0.75));
        glow(canvas, {80, 80}, 50, kWhite.alpha(0.6));
    });
    // A stone's ring, 106 across: a top-row stone's ring keeps below the hp bar, 53 above the stone's centre.
    constexpr double kStoneRing = 106;
    ui(catalogue, "hr_light_circular.png", {130, 130},
       [](Canvas& canvas) { cover(true, Rect::around(canvas.box().centre(), kStoneRing, kStoneRing))(canvas); });
    ui(catalogue, "hr_light_square.png", {120, 120}, cover(false));
    for (const BattleCover& battleCover : kBattleCovers)
        addBattleCover(catalogue, battleCover);
}

/// A pointing hand in a sleeve; the second pose presses down.
Painter hand(bool pressed) {
    return [pressed](Canvas& canvas) {
        const Path fist = svg("M22 30 V8 C22 2 32 2 32 8 V30 C36 26 44 28 44 34 C48 31 55 34 54 40 C58 39 63 42 62 48 "
                              "V60 C62 72 54 80 42 80 H34 C24 80 18 72 14 62 L8 48 C6 42 14 38 18 44 L22 50Z");
        const Tone skin{rgb(0xffe6c8), rgb(0xf0b98a), rgb(0x9c6540)};
        canvas.placed({0, pressed ? 6.0 : 0.0}, 1, [&] {
            relief(canvas, fist, skin, 1.5);
            relief(canvas, rectangle({30, 78, 32, 8}).moved({-2, -4}), kLacquer, 1.2);
        });
    };
}

} // namespace

void addGuides(Catalogue& catalogue) {
    addArrows(catalogue);
    addLights(catalogue);
    ui(catalogue, "hand1.png", {70, 92}, hand(false));
    ui(catalogue, "hand2.png", {70, 92}, hand(true));
    ui(catalogue, "handprogrs.png", {60, 10}, [](Canvas& canvas) { gaugeBar(canvas, canvas.box(), kGuide); });
    // The prompt's words stand 50 below the picture's centre: the hand keeps to the upper part.
    ui(catalogue, "gachahand.png", {200, 180}, [](Canvas& canvas) {
        glow(canvas, {100, 56}, 60, kGold.light.alpha(0.4));
        canvas.placed({60, 2}, 1.15, [&] { hand(false)(canvas); });
    });
}

} // namespace art
